# Stands in for the tests when GoogleTest is missing, so that running them
# fails with the reason rather than passing with nothing tested.
# PAKET is the package the configure warning named.
message(FATAL_ERROR "GoogleTest is missing, so the tests were not built: install Debian's "
                    "${PAKET}, then configure again")
