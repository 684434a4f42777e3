#!/usr/bin/env python3
# mutanti.py: planted faults across src/, each run by the test command in a
# scratch copy of the tree.  Draws N of them (200 unless told) at random
# with SEED (34 unless told) over every site of five kinds: a comparison's
# boundary moved or turned round, an integer constant off by one, && and ||
# swapped, true and false swapped, a statement removed.  Prints each one as
# caught, missed or not building, then the counts.  A missed one is either a
# missing row or a change that nothing can see, which only reading it tells.
# The copy holds the tracked files alone and its one build (some 70 MB); it
# is removed at the end, on an error or an interrupt (Ctrl-C, SIGTERM) too.
# Each fault is a rebuild and a run of the whole suite: 13 to 30 s a fault
# here, on 13 cores; a test is given 60 s, since nothing else loads the
# machine and a fault that hangs must not cost the 300 s of a normal run.
#
#	python3 tests/mutanti.py [SEED [N]]
import glob, os, random, re, shutil, signal, subprocess, sys, tempfile, time

KINDS = {'<': '<=', '<=': '<', '>': '>=', '>=': '>', '==': '!=', '!=': '=='}
NOT_STATEMENTS = ('return', 'constexpr', 'static', 'const ', 'int ', 'size_t ', 'char ', 'long ',
                  'bool ', 'double ', 'float ', 'uint', 'int32_t', 'int64_t', 'auto', 'Red ',
                  'Procesor', 'Konzola', 'Citac', 'Odgovor', 'Decimale', 'struct', 'enum',
                  'class', 'using', 'void ', 'template', '}')


def sites(root):
    found = []
    for f in sorted(glob.glob(root + '/src/*.cpp') + glob.glob(root + '/src/*.h')):
        if f.endswith('_windows.cpp'):
            continue  # not built here
        name = os.path.relpath(f, root)
        for i, line in enumerate(open(f).read().split('\n')):
            s = line.strip()
            if not s or s.startswith(('//', '#', '*')) or 'static_assert' in line:
                continue
            code = line.split('//')[0]
            rest = line[len(code):]

            def outside(m):
                pre = code[:m.start()]
                return pre.count('"') % 2 == 0 and pre.count("'") % 2 == 0

            def at(m, text):
                return code[:m.start()] + text + code[m.end():] + rest

            for m in re.finditer(r'(?<=[ (])(<=|>=|==|!=|<|>)(?= )', code):
                if outside(m):
                    found.append((name, i, line, at(m, KINDS[m.group(1)])))
            for m in re.finditer(r'(?<![\w.])(\d+)(?![\w.])', code):
                if outside(m):
                    for d in (1, -1):
                        if int(m.group(1)) + d >= 0:
                            found.append((name, i, line, at(m, str(int(m.group(1)) + d))))
            for m in re.finditer(r'&&|\|\|', code):
                if outside(m):
                    found.append((name, i, line, at(m, '||' if m.group(0) == '&&' else '&&')))
            for m in re.finditer(r'\b(true|false)\b', code):
                if outside(m):
                    found.append((name, i, line, at(m, 'false' if m.group(1) == 'true' else 'true')))
            if s.endswith(';') and '(' in s and not s.startswith(NOT_STATEMENTS):
                found.append((name, i, line, ''))
    return found


def run(cmd, cwd):
    return subprocess.run(cmd, shell=True, cwd=cwd, capture_output=True).returncode


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 34
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    random.seed(seed)
    everything = sites(root)
    drawn = random.sample(everything, min(n, len(everything)))
    copy = tempfile.mkdtemp(prefix='mutanti-')
    signal.signal(signal.SIGTERM, lambda *_: sys.exit('mutanti: stopped'))
    try:
        plant(root, copy, drawn, len(everything))
    except KeyboardInterrupt:
        sys.exit('mutanti: stopped')
    finally:
        shutil.rmtree(copy, ignore_errors=True)


# Lays the tracked files of root in copy, builds and tests them as they are,
# then each fault of drawn in turn.
def plant(root, copy, drawn, sites_n):
    files = subprocess.run('git ls-files -co --exclude-standard', shell=True, cwd=root,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(['tar', '-cf', copy + '/t.tar', *files], cwd=root, check=True)
    subprocess.run(['tar', '-xf', 't.tar'], cwd=copy, check=True)
    jobs = str(os.cpu_count() or 2)
    build = 'cmake --build --preset default -j' + jobs
    test = 'ctest --preset default -j' + jobs
    if (run('cmake --preset default -DPROCESORI_ROK=60', copy) or run(build, copy) or
            run(test, copy)):
        sys.exit('mutanti: the tree does not build and pass as it is')
    counts = {'caught': 0, 'MISSED': 0, 'does not build': 0}
    start = time.monotonic()
    for k, (f, line, old, new) in enumerate(drawn):
        path = os.path.join(copy, f)
        text = open(path).read()
        lines = text.split('\n')
        lines[line] = new
        open(path, 'w').write('\n'.join(lines))
        try:
            what = 'does not build' if run(build, copy) else 'caught' if run(test, copy) else 'MISSED'
        finally:
            open(path, 'w').write(text)
        counts[what] += 1
        print(f'#{k} {what}: {f}:{line + 1}: {old.strip()!r} -> {new.strip()!r}', flush=True)
    print(f'{sites_n} sites, {len(drawn)} drawn: ' +
          ', '.join(f'{v} {k}' for k, v in counts.items()) +
          f'; {(time.monotonic() - start) / max(len(drawn), 1):.0f} s a fault')


main()
