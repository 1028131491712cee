# A fresh script of many straight-line set commands, built and run several times.
set total 0
for {set r 0} {$r < 3} {incr r} {
  set script ""
  for {set k 0} {$k < 100000} {incr k} {append script "set v$r $k;"}
  eval $script
  incr total [set v$r]
}
puts $total
