set n 10000
if {$argc > 0} {set n [lindex $argv 0]}
set l {}
for {set i 0} {$i < $n} {incr i} {lappend l $i}
set sum 0
for {set i 0} {$i < $n} {incr i} {incr sum [lindex $l $i]}
for {set i 0} {$i < $n} {incr i} {incr sum [lindex $l [expr {($i * 7) % $n}]]}
puts "[llength $l] $sum"
