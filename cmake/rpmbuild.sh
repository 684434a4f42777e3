#!/bin/sh
# rpmbuild as cpack runs it, with rpm's database in the build tree
# ($PROCESORI_RPMDB) rather than in the builder's home.
exec rpmbuild --define "_dbpath $PROCESORI_RPMDB" "$@"
