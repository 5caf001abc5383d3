#!/usr/bin/env zsh
# What zsh's completion offers for a command line: an interactive zsh in a pseudo-terminal (the
# zpty module) loads the completion system with COMPLETION_DIR first on its fpath, is typed
# the LINE and a tab, and tells each match that the completion added into OUT, then "done".
# Usage: zsh -f zsh_complete.zsh COMPLETION_DIR OUT LINE
zmodload zsh/zpty || exit 3
completion_dir=$1 out=$2 line=$3
: >"$out"
zpty shell zsh -f -i
zpty -w shell "PS1= PS2= fpath=(${(q)completion_dir} \$fpath); autoload -U compinit; compinit -u -D"
zpty -w shell "zstyle ':completion:*' list-grouped false; zstyle ':completion:*' insert-tab false"
# The hits of each compadd that adds matches, through its own -A; compadd keeps adding them.
zpty -w shell "compadd() { if [[ \${@[1,(i)(-|--)]} == *-(O|A|D)\\ * ]]; then builtin compadd \"\$@\"; return; fi; local -a hits; builtin compadd -A hits \"\$@\"; print -rl -- \$hits >>${(q)out}; builtin compadd \"\$@\"; }"
zpty -w shell "comppostfuncs=( completion-done ); completion-done() { print -r -- done >>${(q)out}; }"
zpty -w shell "bindkey '^I' complete-word"
zpty -w -n shell "$line"$'\t'
for attempt in {1..100}; do
  [[ -s $out && $(tail -n 1 "$out") == done ]] && break
  sleep 0.05
done
zpty -d shell
[[ $(tail -n 1 "$out") == done ]] || exit 4
