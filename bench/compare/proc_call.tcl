proc pick {a b} {return $b}
set i 0
while {$i < 200000} {pick 1 2; incr i}
puts $i
