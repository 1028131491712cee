set i 0
while {$i < 100000} {
  set a 1; set b 2; set c 3; set d 4; set e 5
  set f 6; set g 7; set h 8; set j 9; set k 10
  incr i
}
puts $k
