-- A module's main script: runs in a worker in the module's own environment.

l("Hello from module " .. BASE_ADDRESS)
