# Record generation from definition files is provided by tools/recordgen.
