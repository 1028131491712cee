set s {}
set last {}
for {set i 0} {$i < 5000} {incr i} {set s $s$i,; set last [string index $s end]}
puts "[llength [split $s ,]] $last"
