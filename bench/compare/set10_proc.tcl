# Ten assignments of literal values per round of a while loop in a procedure.
proc work {n} {
  set i 0
  while {$i < $n} {
    set a 1; set b 2; set c 3; set d 4; set e 5
    set f 6; set g 7; set h 8; set j 9; set k 10
    incr i
  }
  return $k
}
puts [work 10000000]
