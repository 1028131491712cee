set i 0
set n 1000000
while {$i < $n} {incr i}
puts $i
