<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>morvane::AacnLabels</name>
    <message>
        <source>exceptionally low</source>
        <extracomment>The AACN consensus labels (Guilmette et al., 2020), from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>excepcionalmente bajo</translation>
    </message>
    <message>
        <source>below average</source>
        <translation>por debajo de la media</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>medio-bajo</translation>
    </message>
    <message>
        <source>average</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>medio-alto</translation>
    </message>
    <message>
        <source>above average</source>
        <translation>por encima de la media</translation>
    </message>
    <message>
        <source>exceptionally high</source>
        <translation>excepcionalmente alto</translation>
    </message>
</context>
<context>
    <name>morvane::AboutWindow</name>
    <message>
        <source>© %1 %2</source>
        <extracomment>The copyright line: %1 is the year, %2 the authors (&quot;the Morvane authors&quot;).</extracomment>
        <translation>© %1 %2</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>Acerca de Morvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Morvane icon</source>
        <translation>Icono de Morvane</translation>
    </message>
</context>
<context>
    <name>morvane::BandSystems</name>
    <message>
        <source>AACN</source>
        <extracomment>The short names of the systems of range labels, in brackets after a label: &quot;average (AACN)&quot;.</extracomment>
        <translation>AACN</translation>
    </message>
    <message>
        <source>WISC-V</source>
        <translation>WISC-V</translation>
    </message>
    <message>
        <source>traditional Wechsler</source>
        <translation>Wechsler tradicional</translation>
    </message>
</context>
<context>
    <name>morvane::BuildNormsDialog</name>
    <message>
        <source>Blom (a = 3/8)</source>
        <translation>Blom (a = 3/8)</translation>
    </message>
    <message>
        <source>Tukey (a = 1/3)</source>
        <translation>Tukey (a = 1/3)</translation>
    </message>
    <message>
        <source>Rankit (a = 1/2)</source>
        <translation>Rankit (a = 1/2)</translation>
    </message>
    <message>
        <source>Van der Waerden (a = 0)</source>
        <translation>Van der Waerden (a = 0)</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Este archivo no se puede abrir.</translation>
    </message>
    <message>
        <source>This file is empty.</source>
        <translation>Este archivo está vacío.</translation>
    </message>
    <message>
        <source>Build Norms</source>
        <translation>Crear baremos</translation>
    </message>
    <message>
        <source>Sample read</source>
        <translation>Parte de la muestra leída</translation>
    </message>
    <message>
        <source>Description of each group</source>
        <translation>Descripción de cada grupo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtosis</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>Cre&amp;ar</translation>
    </message>
    <message>
        <source>Open the &amp;Norms</source>
        <translation>Abrir &amp;los baremos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Archivo de la muestra</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>&amp;Sample:</source>
        <translation>&amp;Muestra:</translation>
    </message>
    <message>
        <source>The column of the sample that holds the raw scores</source>
        <translation>La columna de la muestra con las puntuaciones directas</translation>
    </message>
    <message>
        <source>A column that splits the sample into groups, each normed on its own</source>
        <translation>Una columna que divide la muestra en grupos, cada uno con sus propios baremos</translation>
    </message>
    <message>
        <source>&amp;Group column:</source>
        <translation>Columna de &amp;grupo:</translation>
    </message>
    <message>
        <source>It holds &amp;ages, grouped in bands with the edges</source>
        <translation>Contiene edades, agrupadas en &amp;tramos con los límites</translation>
    </message>
    <message>
        <source>Age band edges</source>
        <translation>Límites de los tramos de edad</translation>
    </message>
    <message>
        <source>Increasing ages: 6 7 8 makes the bands from 6 up to 7 and from 7 up to 8</source>
        <translation>Edades crecientes: 6 7 8 da los tramos de 6 a menos de 7 y de 7 a menos de 8</translation>
    </message>
    <message>
        <source>e.g. 6 7 8 9 10</source>
        <extracomment>A hint inside the empty field of age band edges.</extracomment>
        <translation>p. ej., 6 7 8 9 10</translation>
    </message>
    <message>
        <source>Rank &amp;method:</source>
        <translation>Método de &amp;rangos:</translation>
    </message>
    <message>
        <source>&amp;Lower raw scores are better (errors, time)</source>
        <translation>Las puntuaciones directas más &amp;bajas son mejores (errores, tiempo)</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>Optional: the test&apos;s reliability, for a 95 % interval of each T score</source>
        <translation>Opcional: la fiabilidad de la prueba, para un intervalo del 95 % de cada puntuación T</translation>
    </message>
    <message>
        <source>&amp;Reliability:</source>
        <translation>&amp;Fiabilidad:</translation>
    </message>
    <message>
        <source>Norm &amp;table (CSV):</source>
        <translation>Tabla de baremos (&amp;CSV):</translation>
    </message>
    <message>
        <source>Norms &amp;file:</source>
        <translation>Arc&amp;hivo de baremos:</translation>
    </message>
    <message>
        <source>Choose Sample</source>
        <translation>Elegir la muestra</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>None: one group</source>
        <extracomment>The first choice of the group column: the sample is normed as one group.</extracomment>
        <translation>Ninguna: un solo grupo</translation>
    </message>
    <message>
        <source> norms</source>
        <extracomment>Added to the sample&apos;s name to name the norm table written beside it.</extracomment>
        <translation> baremos</translation>
    </message>
    <message>
        <source>The age band edges must be two or more increasing ages, such as 6 7 8 9.</source>
        <translation>Los límites de los tramos de edad deben ser dos o más edades crecientes, como 6 7 8 9.</translation>
    </message>
    <message>
        <source>The reliability must be a number between 0 and 1, such as %1.</source>
        <translation>La fiabilidad debe ser un número entre 0 y 1, como %1.</translation>
    </message>
    <message>
        <source>The sample, the norm table and the norms file need three different names.</source>
        <translation>La muestra, la tabla de baremos y el archivo de baremos necesitan tres nombres distintos.</translation>
    </message>
    <message>
        <source>Building the norms…</source>
        <translation>Creando los baremos…</translation>
    </message>
    <message>
        <source>Building was cancelled; no file was written.</source>
        <translation>Se canceló la creación; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Nobody in the sample falls in the band %1.</source>
        <translation>Nadie de la muestra cae en el tramo %1.</translation>
    </message>
    <message>
        <source>Raw s&amp;core column:</source>
        <translation>Columna de puntuaciones &amp;directas:</translation>
    </message>
    <message>
        <source>Norms built and written to %1 and %2; groups: %3.</source>
        <translation>Baremos creados y escritos en %1 y %2; grupos: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rows could not be used:</source>
        <comment>%1 of %2 row could not be used:</comment>
        <translation>
            <numerusform>%1 de %2 fila no se pudo usar:</numerusform>
            <numerusform>%1 de %2 filas no se pudieron usar:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rows without a raw score were left out.</source>
        <comment>%1 row without a raw score was left out.</comment>
        <translation>
            <numerusform>Se omitió %1 fila sin puntuación directa.</numerusform>
            <numerusform>Se omitieron %1 filas sin puntuación directa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::BuildNormsJob</name>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>Floor effect in group %1: %3 % have the lowest score, %2.</source>
        <translation>Efecto suelo en el grupo %1: el %3 % tiene la puntuación más baja, %2.</translation>
    </message>
    <message>
        <source>Ceiling effect in group %1: %3 % have the highest score, %2.</source>
        <translation>Efecto techo en el grupo %1: el %3 % tiene la puntuación más alta, %2.</translation>
    </message>
    <message>
        <source>Group %1 is strongly skewed (skewness %2).</source>
        <translation>El grupo %1 tiene una fuerte asimetría (asimetría %2).</translation>
    </message>
    <message>
        <source>The sample %1 could not be opened: %2.</source>
        <translation>No se pudo abrir la muestra %1: %2.</translation>
    </message>
    <message>
        <source>The sample %1 is empty.</source>
        <translation>La muestra %1 está vacía.</translation>
    </message>
    <message>
        <source>The sample %1 could not be read: %2</source>
        <translation>No se pudo leer la muestra %1: %2</translation>
    </message>
    <message>
        <source>The raw scores of group %1 run from %2 to %3, wider than any test&apos;s %4 points: is the score column the right one?</source>
        <translation>Las puntuaciones directas del grupo %1 van de %2 a %3, más que los %4 puntos de cualquier prueba: ¿es la columna de puntuaciones la correcta?</translation>
    </message>
    <message>
        <source>The sample %1 has no raw score to build norms from.</source>
        <translation>La muestra %1 no tiene ninguna puntuación directa con la que crear baremos.</translation>
    </message>
    <message>
        <source>The norm files could not be put in place: %1.</source>
        <translation>No se pudieron colocar los archivos de baremos: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Group %1 has only %2 people; norms want at least %3.</source>
        <comment>Group %1 has only %2 person; norms want at least %3.</comment>
        <translation>
            <numerusform>El grupo %1 solo tiene %2 persona; los baremos requieren al menos %3.</numerusform>
            <numerusform>El grupo %1 solo tiene %2 personas; los baremos requieren al menos %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>morvane::CasePicture</name>
    <message>
        <source>IQ</source>
        <translation>CI</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>Pc</translation>
    </message>
    <message>
        <source>Other tests</source>
        <translation>Otras pruebas</translation>
    </message>
    <message>
        <source>Composites</source>
        <translation>Puntuaciones compuestas</translation>
    </message>
    <message>
        <source>the person’s mean</source>
        <translation>media de la persona</translation>
    </message>
    <message>
        <source>The tests on a common scale: %1.</source>
        <translation>Las pruebas en una escala común: %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Case profile</source>
        <translation>Perfil del caso</translation>
    </message>
</context>
<context>
    <name>morvane::CaseReport</name>
    <message>
        <source>Strengths and weaknesses need at least two scores with a reliability in the person’s mean.</source>
        <translation>Los puntos fuertes y débiles requieren al menos dos puntuaciones con fiabilidad en la media de la persona.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Against the mean of %1 scores (z = %2), significant at %3 % for the whole profile:</source>
        <translation>Frente a la media de %1 puntuaciones (z = %2), significativo al %3 % para todo el perfil:</translation>
    </message>
    <message>
        <source>Against the mean of %1 scores (z = %2), significant at %3 %:</source>
        <translation>Frente a la media de %1 puntuaciones (z = %2), significativo al %3 %:</translation>
    </message>
    <message>
        <source>%1 strengths: %2; weaknesses: %3.</source>
        <translation>%1 puntos fuertes: %2; puntos débiles: %3.</translation>
    </message>
    <message>
        <source>%1: %2 (percentile rank %3, %4), %5 % interval %6, reliability %7.</source>
        <translation>%1: %2 (percentil %3, %4), intervalo de confianza al %5 % %6, fiabilidad %7.</translation>
    </message>
    <message>
        <source>Ranges: %1 (%2). Intervals from each test’s reliability. Strengths and weaknesses: the ipsative method of Davis (1959) as Silverstein (1982) gives it. Composites: Tellegen &amp; Briggs (1967), reliability by Mosier (1943). How common low scores are: Crawford, Garthwaite &amp; Gault (2007).</source>
        <translation>Clasificación: %1 (%2). Intervalos de confianza a partir de la fiabilidad de cada prueba. Puntos fuertes y débiles: método ipsativo de Davis (1959) en la forma de Silverstein (1982). Puntuaciones compuestas: Tellegen y Briggs (1967), fiabilidad según Mosier (1943). Frecuencia de puntuaciones bajas: Crawford, Garthwaite y Gault (2007).</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>Pc</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>IC al %1 %</translation>
    </message>
    <message>
        <source>Strength or weakness</source>
        <translation>Punto fuerte o débil</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Puntuación compuesta</translation>
    </message>
    <message>
        <source>Name or code:</source>
        <translation>Nombre o código:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Date of testing:</source>
        <translation>Fecha de evaluación:</translation>
    </message>
    <message>
        <source>Age at testing (years;months):</source>
        <translation>Edad en la evaluación (años;meses):</translation>
    </message>
    <message>
        <source>Examiner:</source>
        <translation>Examinador:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Resultados de las pruebas</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>No se pudo escribir el informe.</translation>
    </message>
</context>
<context>
    <name>morvane::CaseTable</name>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Type into a cell to change it; the scale is chosen from a list. The results follow each change.</source>
        <translation>Escriba en una celda para cambiarla; la escala se elige de una lista. Los resultados siguen cada cambio.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Norm mean</source>
        <translation>Media del baremo</translation>
    </message>
    <message>
        <source>Norm SD</source>
        <translation>DT del baremo</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>In mean</source>
        <translation>En la media</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>Pc</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>IC al %1 %</translation>
    </message>
    <message>
        <source>Strength or weakness</source>
        <translation>Punto fuerte o débil</translation>
    </message>
    <message>
        <source>In the mean</source>
        <translation>En la media</translation>
    </message>
    <message>
        <source>Not in the mean</source>
        <translation>Fuera de la media</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Puntuación compuesta</translation>
    </message>
</context>
<context>
    <name>morvane::CaseTexts</name>
    <message>
        <source>Wechsler IQ</source>
        <translation>CI de Wechsler</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Percentil</translation>
    </message>
    <message>
        <source>Scaled score</source>
        <translation>Puntuación escalar</translation>
    </message>
    <message>
        <source>Raw score</source>
        <translation>Puntuación directa</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Escala propia</translation>
    </message>
    <message>
        <source>Type the score.</source>
        <translation>Escriba la puntuación.</translation>
    </message>
    <message>
        <source>The score is not a number.</source>
        <translation>La puntuación no es un número.</translation>
    </message>
    <message>
        <source>The score is outside its scale’s range.</source>
        <translation>La puntuación está fuera del rango de su escala.</translation>
    </message>
    <message>
        <source>A raw score or own scale needs its norm mean and SD.</source>
        <translation>Una puntuación directa o una escala propia necesita la media y la DT del baremo.</translation>
    </message>
    <message>
        <source>The SD must be above 0.</source>
        <translation>La DT debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The reliability must be a number between 0 and 1.</source>
        <translation>La fiabilidad debe ser un número entre 0 y 1.</translation>
    </message>
    <message>
        <source>A test of the composite has no result.</source>
        <translation>Una prueba de la puntuación compuesta no tiene resultado.</translation>
    </message>
    <message>
        <source>A composite needs the tests’ average intercorrelation.</source>
        <translation>Una puntuación compuesta necesita la intercorrelación media de las pruebas.</translation>
    </message>
    <message>
        <source>These correlations give the composite no variance.</source>
        <translation>Con estas correlaciones la puntuación compuesta no tiene varianza.</translation>
    </message>
    <message>
        <source>at or below z = %1</source>
        <translation>iguales o inferiores a z = %1</translation>
    </message>
    <message>
        <source>at or below percentile rank %1</source>
        <translation>iguales o inferiores al percentil %1</translation>
    </message>
    <message>
        <source>None of %1 scores is %2.</source>
        <translation>Ninguna de %1 puntuaciones es %2.</translation>
    </message>
    <message>
        <source>%1 of %2 scores %3</source>
        <translation>%1 de %2 puntuaciones %3</translation>
    </message>
    <message>
        <source>%1; how common that is needs the tests’ intercorrelations (an average r of 0 or more).</source>
        <translation>%1; su frecuencia requiere las intercorrelaciones de las pruebas (una r media de 0 o más).</translation>
    </message>
    <message>
        <source>%1; %2 % of healthy people show at least as many (Monte Carlo, %3 draws).</source>
        <translation>%1; el %2 % de las personas sanas presenta al menos tantas (Monte Carlo, %3 extracciones).</translation>
    </message>
    <message>
        <source>%1; %2 % of healthy people show at least as many.</source>
        <translation>%1; el %2 % de las personas sanas presenta al menos tantas.</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2. The file on the disk is as it was.</source>
        <translation>No se pudo guardar «%1»: %2. El archivo del disco sigue como estaba.</translation>
    </message>
    <message>
        <source>“%1” is damaged and was not opened (%2).</source>
        <translation>«%1» está dañado y no se abrió (%2).</translation>
    </message>
    <message>
        <source>“%1” is not a Morvane case.</source>
        <translation>«%1» no es un caso de Morvane.</translation>
    </message>
    <message>
        <source>“%1” was saved by a newer Morvane (case format %2); this one reads format %3. Nothing was opened.</source>
        <translation>«%1» se guardó con un Morvane más reciente (formato de caso %2); este lee el formato %3. No se abrió nada.</translation>
    </message>
    <message>
        <source>“%1” was not opened: %2 has no “%3”.</source>
        <translation>«%1» no se abrió: %2 no tiene «%3».</translation>
    </message>
    <message>
        <source>“%1” was not opened: %2 has a wrong “%3”.</source>
        <translation>«%1» no se abrió: %2 tiene un «%3» erróneo.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Punto fuerte</translation>
    </message>
    <message>
        <source>Weakness</source>
        <translation>Punto débil</translation>
    </message>
</context>
<context>
    <name>morvane::CaseWindow</name>
    <message>
        <source>Save the changes to the case “%1”?</source>
        <translation>¿Guardar los cambios del caso «%1»?</translation>
    </message>
    <message>
        <source>Without saving, the changes are lost.</source>
        <translation>Sin guardar, los cambios se pierden.</translation>
    </message>
    <message>
        <source>Morvane cases (*.morvane)</source>
        <translation>Casos de Morvane (*.morvane)</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Abrir caso</translation>
    </message>
    <message>
        <source>Save Case</source>
        <translation>Guardar caso</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Pruebas</translation>
    </message>
    <message>
        <source>Strengths and weaknesses</source>
        <translation>Puntos fuertes y débiles</translation>
    </message>
    <message>
        <source>Composites</source>
        <translation>Puntuaciones compuestas</translation>
    </message>
    <message>
        <source>How common the low scores are</source>
        <translation>Frecuencia de las puntuaciones bajas</translation>
    </message>
    <message>
        <source>Name or code</source>
        <translation>Nombre o código</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <extracomment>How a date is typed; keep the digits&apos; order, which is the one the file stores.</extracomment>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>As year, month and day: 2016-09-21</source>
        <translation>Como año, mes y día: 2016-09-21</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>Edad en la evaluación</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Examinador</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Name or code:</source>
        <translation>&amp;Nombre o código:</translation>
    </message>
    <message>
        <source>Date of &amp;birth:</source>
        <translation>Fecha de nacimien&amp;to:</translation>
    </message>
    <message>
        <source>Date of testin&amp;g:</source>
        <translation>&amp;Fecha de evaluación:</translation>
    </message>
    <message>
        <source>Age at testing:</source>
        <translation>Edad en la evaluación:</translation>
    </message>
    <message>
        <source>E&amp;xaminer:</source>
        <translation>E&amp;xaminador:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otas:</translation>
    </message>
    <message>
        <source>Range system</source>
        <translation>Sistema de clasificación</translation>
    </message>
    <message>
        <source>Confidence level</source>
        <translation>Nivel de confianza</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Picture axis</source>
        <translation>Eje del gráfico</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>CI</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Percentil</translation>
    </message>
    <message>
        <source>Average correlation between the tests</source>
        <translation>Correlación media entre las pruebas</translation>
    </message>
    <message>
        <source>For composites and for how common low scores are, e.g. 0.45</source>
        <translation>Para las puntuaciones compuestas y la frecuencia de puntuaciones bajas, p. ej., 0.45</translation>
    </message>
    <message>
        <source>Cut-off for low scores, as</source>
        <translation>Punto de corte de las puntuaciones bajas, como</translation>
    </message>
    <message>
        <source>Cut-off for low scores</source>
        <translation>Punto de corte de las puntuaciones bajas</translation>
    </message>
    <message>
        <source>Range s&amp;ystem:</source>
        <translation>&amp;Sistema de clasificación:</translation>
    </message>
    <message>
        <source>Confidence &amp;level:</source>
        <translation>Nive&amp;l de confianza:</translation>
    </message>
    <message>
        <source>Picture &amp;axis:</source>
        <translation>E&amp;je del gráfico:</translation>
    </message>
    <message>
        <source>Average &amp;r:</source>
        <translation>&amp;r medio:</translation>
    </message>
    <message>
        <source>Low-score c&amp;ut-off:</source>
        <translation>Punto de &amp;corte de puntuaciones bajas:</translation>
    </message>
    <message>
        <source>A&amp;dd Test</source>
        <translation>Añadir pr&amp;ueba</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Ma&amp;ke Composite</source>
        <translation>For&amp;mar puntuación compuesta</translation>
    </message>
    <message>
        <source>%1 (years;months)</source>
        <translation>%1 (años;meses)</translation>
    </message>
    <message>
        <source>Type the dates as year, month and day: 2016-09-21.</source>
        <translation>Escriba las fechas como año, mes y día: 2016-09-21.</translation>
    </message>
    <message>
        <source>The testing date comes before the date of birth.</source>
        <translation>La fecha de evaluación es anterior a la de nacimiento.</translation>
    </message>
    <message>
        <source>New case</source>
        <translation>Caso nuevo</translation>
    </message>
    <message>
        <source>%1[*] – Case</source>
        <translation>%1[*] – Caso</translation>
    </message>
    <message>
        <source>Select two or more tests in the table to make a composite of them.</source>
        <translation>Seleccione dos o más pruebas en la tabla para formar con ellas una puntuación compuesta.</translation>
    </message>
    <message>
        <source>Composite of %1</source>
        <translation>Puntuación compuesta de %1</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 informe.pdf</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>%1 profile.png</source>
        <translation>%1 perfil.png</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save P&amp;icture…</source>
        <translation>&amp;Guardar gráfico…</translation>
    </message>
    <message>
        <source>Export Report…</source>
        <translation>Exportar informe…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Recent Cases</source>
        <translation>Casos recientes</translation>
    </message>
    <message>
        <source>No cases yet</source>
        <translation>Todavía no hay casos</translation>
    </message>
</context>
<context>
    <name>morvane::CommandLine</name>
    <message>
        <source>Converts a test score into z, T, Wechsler IQ, NCE, CEEB, AGCT and percentile scores.
Type a raw score with the mean and standard deviation of its distribution, or any one
standard score, and press Calculate. Without options it opens the converter window.</source>
        <extracomment>The description under the usage line of &quot;morvane --help&quot;; lines up to 80 characters.</extracomment>
        <translation>Convierte una puntuación de test en puntuación z, puntuación T, CI de Wechsler,
NCE, CEEB, AGCT y percentil. Escriba una puntuación directa con la media y la
desviación típica de su distribución, o una sola puntuación estándar, y pulse
«Calcular». Sin opciones, el programa abre la ventana del conversor.</translation>
    </message>
    <message>
        <source>Morvane needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Morvane necesita un escritorio gráfico, pero no se ha encontrado ninguna pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>morvane::CompareForm</name>
    <message>
        <source>Jacobson &amp; Truax (1991)</source>
        <translation>Jacobson y Truax (1991)</translation>
    </message>
    <message>
        <source>Iverson (2001)</source>
        <translation>Iverson (2001)</translation>
    </message>
    <message>
        <source>Practice-adjusted, Chelune et al. (1993)</source>
        <translation>Corregido por práctica, Chelune et al. (1993)</translation>
    </message>
    <message>
        <source>Regression-based, McSweeny et al. (1993)</source>
        <translation>Basado en la regresión, McSweeny et al. (1993)</translation>
    </message>
    <message>
        <source>&amp;Two scores</source>
        <translation>&amp;Dos puntuaciones</translation>
    </message>
    <message>
        <source>Chan&amp;ge over time</source>
        <translation>&amp;Cambio en el tiempo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>Name of score %1</source>
        <translation>Nombre de la puntuación %1</translation>
    </message>
    <message>
        <source>e.g. Verbal Comprehension</source>
        <extracomment>A hint inside the empty name field of a score.</extracomment>
        <translation>p.&#xa0;ej., Comprensión verbal</translation>
    </message>
    <message>
        <source>Scale of score %1</source>
        <translation>Escala de la puntuación %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Reliability of score %1</source>
        <translation>Fiabilidad de la puntuación %1</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p.&#xa0;ej., %1</translation>
    </message>
    <message>
        <source>Score &amp;A:</source>
        <translation>&amp;Puntuación A:</translation>
    </message>
    <message>
        <source>Score &amp;B:</source>
        <translation>Puntuación &amp;B:</translation>
    </message>
    <message>
        <source>Correlation of the two tests in the norm sample</source>
        <translation>Correlación de los dos tests en la muestra normativa</translation>
    </message>
    <message>
        <source>Optional: gives the base rate of the difference</source>
        <translation>Opcional: da la tasa base de la diferencia</translation>
    </message>
    <message>
        <source>Co&amp;rrelation of the two tests:</source>
        <extracomment>A hint inside an empty field that may stay empty; %1 is &quot;0.65&quot; as the desktop writes decimals.</extracomment>
        <translation>Co&amp;rrelación de los dos tests:</translation>
    </message>
    <message>
        <source>optional, e.g. %1</source>
        <translation>opcional, p.&#xa0;ej., %1</translation>
    </message>
    <message>
        <source>Size of the norm sample</source>
        <translation>Tamaño de la muestra normativa</translation>
    </message>
    <message>
        <source>Optional: the base rate from Student&apos;s t for a small sample</source>
        <translation>Opcional: la tasa base por la t de Student para una muestra pequeña</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>&amp;Use the last conversion as score A</source>
        <translation>&amp;Usar la última conversión como puntuación A</translation>
    </message>
    <message>
        <source>Scale of both testings</source>
        <translation>Escala de ambas aplicaciones</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Score at the first testing</source>
        <translation>Puntuación en la primera aplicación</translation>
    </message>
    <message>
        <source>F&amp;irst testing:</source>
        <translation>Pr&amp;imera aplicación:</translation>
    </message>
    <message>
        <source>Score at the second testing</source>
        <translation>Puntuación en la segunda aplicación</translation>
    </message>
    <message>
        <source>&amp;Second testing:</source>
        <translation>&amp;Segunda aplicación:</translation>
    </message>
    <message>
        <source>Test-retest correlation</source>
        <translation>Correlación test-retest</translation>
    </message>
    <message>
        <source>Retest &amp;correlation:</source>
        <translation>C&amp;orrelación test-retest:</translation>
    </message>
    <message>
        <source>the scale&apos;s</source>
        <extracomment>A hint inside the empty SD field: the scale&apos;s own SD is taken.</extracomment>
        <translation>la de la escala</translation>
    </message>
    <message>
        <source>Standard deviation at the first testing</source>
        <translation>Desviación típica en la primera aplicación</translation>
    </message>
    <message>
        <source>SD at the first testing:</source>
        <translation>DT en la primera aplicación:</translation>
    </message>
    <message>
        <source>Standard deviation at the second testing</source>
        <translation>Desviación típica en la segunda aplicación</translation>
    </message>
    <message>
        <source>as the first</source>
        <extracomment>A hint inside the empty SD field of the second testing: the first testing&apos;s SD is taken.</extracomment>
        <translation>como en la primera</translation>
    </message>
    <message>
        <source>SD at the second testing:</source>
        <translation>DT en la segunda aplicación:</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Método:</translation>
    </message>
    <message>
        <source>Mean practice gain</source>
        <translation>Ganancia media por práctica</translation>
    </message>
    <message>
        <source>Mean at the first testing</source>
        <translation>Media en la primera aplicación</translation>
    </message>
    <message>
        <source>Mean at the first testing:</source>
        <translation>Media en la primera aplicación:</translation>
    </message>
    <message>
        <source>Mean at the second testing</source>
        <translation>Media en la segunda aplicación</translation>
    </message>
    <message>
        <source>Mean at the second testing:</source>
        <translation>Media en la segunda aplicación:</translation>
    </message>
    <message>
        <source>&amp;Higher scores are better</source>
        <translation>Las puntuaciones más altas son me&amp;jores</translation>
    </message>
    <message>
        <source>Common metric</source>
        <translation>Métrica común</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>O&amp;ne-tailed</source>
        <translation>Unila&amp;teral</translation>
    </message>
    <message>
        <source>C&amp;ommon metric:</source>
        <translation>Métrica comú&amp;n:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Nive&amp;l:</translation>
    </message>
    <message>
        <source>Type a number here, such as %1.</source>
        <translation>Escriba aquí un número, por ejemplo %1.</translation>
    </message>
    <message>
        <source>Type a number here.</source>
        <translation>Escriba aquí un número.</translation>
    </message>
    <message>
        <source>Type both scores and their reliabilities to compare them.</source>
        <translation>Escriba ambas puntuaciones y sus fiabilidades para compararlas.</translation>
    </message>
    <message>
        <source>Type the scores of both testings and the retest correlation to measure the change.</source>
        <translation>Escriba las puntuaciones de ambas aplicaciones y la correlación test-retest para medir el cambio.</translation>
    </message>
    <message>
        <source>Norm sample size:</source>
        <extracomment>A hint inside an empty field that may stay empty.</extracomment>
        <translation>Tamaño de la muestra normativa:</translation>
    </message>
    <message>
        <source>Practice gain:</source>
        <translation>Ganancia por práctica:</translation>
    </message>
</context>
<context>
    <name>morvane::ComparePicture</name>
    <message>
        <source>critical difference ±%1</source>
        <translation>diferencia crítica ±%1</translation>
    </message>
    <message>
        <source>critical change ±%1</source>
        <translation>cambio crítico ±%1</translation>
    </message>
</context>
<context>
    <name>morvane::CompareReport</name>
    <message>
        <source>%1 % level, one-tailed</source>
        <translation>nivel del %1&#xa0;%, unilateral</translation>
    </message>
    <message>
        <source>%1 % level</source>
        <translation>nivel del %1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Difference between two scores, on the %1 metric</source>
        <translation>Diferencia entre dos puntuaciones, en la métrica %1</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8).</source>
        <translation>La diferencia de %1 puntos entre %2 (%3) y %4 (%5) es significativa en el %6 (diferencia crítica %7, %8).</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8).</source>
        <translation>La diferencia de %1 puntos entre %2 (%3) y %4 (%5) no es significativa en el %6 (diferencia crítica %7, %8).</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8) and is seen in %9 % of the population.</source>
        <translation>La diferencia de %1 puntos entre %2 (%3) y %4 (%5) es significativa en el %6 (diferencia crítica %7, %8) y se observa en el %9&#xa0;% de la población.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8) and is seen in %9 % of the population.</source>
        <translation>La diferencia de %1 puntos entre %2 (%3) y %4 (%5) no es significativa en el %6 (diferencia crítica %7, %8) y se observa en el %9&#xa0;% de la población.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8); %9 % of the population show a difference at least this large in this direction.</source>
        <translation>La diferencia de %1 puntos entre %2 (%3) y %4 (%5) es significativa en el %6 (diferencia crítica %7, %8); el %9&#xa0;% de la población muestra una diferencia al menos tan grande en este sentido.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8); %9 % of the population show a difference at least this large in this direction.</source>
        <translation>La diferencia de %1 puntos entre %2 (%3) y %4 (%5) no es significativa en el %6 (diferencia crítica %7, %8); el %9&#xa0;% de la población muestra una diferencia al menos tan grande en este sentido.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Standard error of the difference</source>
        <translation>Error típico de la diferencia</translation>
    </message>
    <message>
        <source>Critical difference (%1)</source>
        <translation>Diferencia crítica (%1)</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Significativa</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Base rate, %1</source>
        <translation>Tasa base, %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Change between two testings, on the %1 metric</source>
        <translation>Cambio entre dos aplicaciones, en la métrica %1</translation>
    </message>
    <message>
        <source>%1 points from the expected %2</source>
        <translation>%1 puntos respecto a los %2 esperados</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is a reliable improvement at the %4 by %5 (critical change %6, %7).</source>
        <translation>El cambio de %1 a %2 (%3) es una mejoría fiable en el %4 según %5 (cambio crítico %6, %7).</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is a reliable decline at the %4 by %5 (critical change %6, %7).</source>
        <translation>El cambio de %1 a %2 (%3) es un empeoramiento fiable en el %4 según %5 (cambio crítico %6, %7).</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is not reliable at the %4 by %5 (critical change %6, %7).</source>
        <translation>El cambio de %1 a %2 (%3) no es fiable en el %4 según %5 (cambio crítico %6, %7).</translation>
    </message>
    <message>
        <source>Expected at the second testing</source>
        <translation>Esperado en la segunda aplicación</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error típico</translation>
    </message>
    <message>
        <source>Critical change (%1)</source>
        <translation>Cambio crítico (%1)</translation>
    </message>
    <message>
        <source>t (%1 df)</source>
        <translation>t (%1 gl)</translation>
    </message>
    <message>
        <source>reliable improvement</source>
        <translation>mejoría fiable</translation>
    </message>
    <message>
        <source>reliable decline</source>
        <translation>empeoramiento fiable</translation>
    </message>
    <message>
        <source>no reliable change</source>
        <translation>sin cambio fiable</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
</context>
<context>
    <name>morvane::CompareView</name>
    <message>
        <source>Both scores on one axis</source>
        <translation>Ambas puntuaciones en un mismo eje</translation>
    </message>
</context>
<context>
    <name>morvane::CompareWindow</name>
    <message>
        <source>Compare Scores</source>
        <translation>Comparar puntuaciones</translation>
    </message>
    <message>
        <source>Report sentence</source>
        <translation>Frase para el informe</translation>
    </message>
    <message>
        <source>There is no conversion yet: convert a score in the Morvane window first.</source>
        <translation>Aún no hay ninguna conversión: convierta primero una puntuación en la ventana de Morvane.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>There is nothing to save yet.</source>
        <translation>Aún no hay nada que guardar.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.</source>
        <translation>Las imágenes se pueden guardar como PNG, SVG o PDF; termine el nombre del archivo en .png, .svg o .pdf.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The name a saved picture is offered under; keep the ending .png.</extracomment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Score comparison.png</source>
        <translation>Comparación de puntuaciones.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>morvane::Comparison</name>
    <message>
        <source>Jacobson &amp; Truax (1991)</source>
        <translation>Jacobson y Truax (1991)</translation>
    </message>
    <message>
        <source>Iverson (2001)</source>
        <translation>Iverson (2001)</translation>
    </message>
    <message>
        <source>Chelune et al. (1993)</source>
        <translation>Chelune et al. (1993)</translation>
    </message>
    <message>
        <source>Crawford &amp; Garthwaite (2007)</source>
        <translation>Crawford y Garthwaite (2007)</translation>
    </message>
    <message>
        <source>McSweeny et al. (1993)</source>
        <translation>McSweeny et al. (1993)</translation>
    </message>
    <message>
        <source>Payne &amp; Jones (1957)</source>
        <translation>Payne y Jones (1957)</translation>
    </message>
    <message>
        <source>Crawford, Howell &amp; Garthwaite (1998)</source>
        <translation>Crawford, Howell y Garthwaite (1998)</translation>
    </message>
    <message>
        <source>The reliability of score A must be greater than 0 and less than 1.</source>
        <translation>La fiabilidad de la puntuación A debe ser mayor que 0 y menor que 1.</translation>
    </message>
    <message>
        <source>The reliability of score B must be greater than 0 and less than 1.</source>
        <translation>La fiabilidad de la puntuación B debe ser mayor que 0 y menor que 1.</translation>
    </message>
    <message>
        <source>The test-retest correlation must be greater than 0 and less than 1.</source>
        <translation>La correlación test-retest debe ser mayor que 0 y menor que 1.</translation>
    </message>
    <message>
        <source>The correlation of the two tests must be greater than -1 and less than 1.</source>
        <translation>La correlación de los dos tests debe ser mayor que -1 y menor que 1.</translation>
    </message>
    <message>
        <source>The correlation of the two tests cannot exceed the geometric mean of their reliabilities, %1.</source>
        <extracomment>%1 is the square root of the product of both reliabilities, as in &quot;0.933&quot;.</extracomment>
        <translation>La correlación de los dos tests no puede superar la media geométrica de sus fiabilidades, %1.</translation>
    </message>
    <message>
        <source>The size of the norm sample is used only with the correlation of the two tests.</source>
        <translation>El tamaño de la muestra normativa solo se usa con la correlación de los dos tests.</translation>
    </message>
    <message>
        <source>The standard deviation at the first testing must be greater than 0.</source>
        <translation>La desviación típica en la primera aplicación debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The standard deviation at the second testing must be greater than 0.</source>
        <translation>La desviación típica en la segunda aplicación debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The norm sample must hold at least %1 people.</source>
        <extracomment>%1 is the smallest number of people: 2 or 3.</extracomment>
        <translation>La muestra normativa debe incluir al menos %1 personas.</translation>
    </message>
    <message>
        <source>The practice-adjusted method needs the mean practice gain, or the means at both testings.</source>
        <translation>El método corregido por práctica necesita la ganancia media por práctica, o las medias de ambas aplicaciones.</translation>
    </message>
    <message>
        <source>The regression-based method needs the means at both testings.</source>
        <translation>El método basado en la regresión necesita las medias de ambas aplicaciones.</translation>
    </message>
    <message>
        <source>The common metric must be a scale with a mean and a standard deviation: z, T, Wechsler IQ, NCE, CEEB or AGCT.</source>
        <translation>La métrica común debe ser una escala con media y desviación típica: z, T, CI de Wechsler, NCE, CEEB o AGCT.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Which score a message is about, before the message itself: &quot;Score B: T scores must range from 1 to 99.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score A</source>
        <translation>Puntuación A</translation>
    </message>
    <message>
        <source>Score B</source>
        <translation>Puntuación B</translation>
    </message>
    <message>
        <source>First testing</source>
        <translation>Primera aplicación</translation>
    </message>
    <message>
        <source>Second testing</source>
        <translation>Segunda aplicación</translation>
    </message>
</context>
<context>
    <name>morvane::ConversionOptionsPanel</name>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Score c&amp;olumn:</source>
        <translation>C&amp;olumna de puntuaciones:</translation>
    </message>
    <message>
        <source>Choose the scale</source>
        <translation>Elija la escala</translation>
    </message>
    <message>
        <source>Raw scores</source>
        <translation>Puntuaciones directas</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Escala:</translation>
    </message>
    <message>
        <source>Decimal comm&amp;a, as in 1,5</source>
        <translation>Coma &amp;decimal, como en 1,5</translation>
    </message>
    <message>
        <source>Read the scores and write the results with a decimal comma.</source>
        <translation>Leer las puntuaciones y escribir los resultados con coma decimal.</translation>
    </message>
    <message>
        <source>Same mean and SD for &amp;every row</source>
        <translation>La misma media y DT en cada &amp;fila</translation>
    </message>
    <message>
        <source>Mean and SD from co&amp;lumns of each row</source>
        <translation>Media y DT de co&amp;lumnas de cada fila</translation>
    </message>
    <message>
        <source>Mean for every row</source>
        <translation>Media para cada fila</translation>
    </message>
    <message>
        <source>SD for every row</source>
        <translation>DT para cada fila</translation>
    </message>
    <message>
        <source>Column of the mean</source>
        <translation>Columna de la media</translation>
    </message>
    <message>
        <source>Column of the SD</source>
        <translation>Columna de la DT</translation>
    </message>
    <message>
        <source>&amp;Mean:</source>
        <translation>&amp;Media:</translation>
    </message>
    <message>
        <source>S&amp;D:</source>
        <translation>D&amp;T:</translation>
    </message>
    <message>
        <source>Mea&amp;n column:</source>
        <translation>Colum&amp;na de la media:</translation>
    </message>
    <message>
        <source>SD col&amp;umn:</source>
        <translation>Col&amp;umna de la DT:</translation>
    </message>
    <message>
        <source>Scales to &amp;write</source>
        <translation>Escalas que escri&amp;bir</translation>
    </message>
    <message>
        <source>Class&amp;ic approximations</source>
        <translation>Aproximaciones clás&amp;icas</translation>
    </message>
    <message>
        <source>E&amp;xact normal curve</source>
        <translation>Curva normal e&amp;xacta</translation>
    </message>
    <message>
        <source>The Morvane window uses the classic approximations.</source>
        <translation>La ventana de Morvane usa las aproximaciones clásicas.</translation>
    </message>
    <message>
        <source>The file has no column to convert.</source>
        <translation>El archivo no tiene ninguna columna que convertir.</translation>
    </message>
    <message>
        <source>Choose the scale the scores are on.</source>
        <translation>Elija la escala de las puntuaciones.</translation>
    </message>
    <message>
        <source>Type the mean of the raw scores as a number.</source>
        <translation>Escriba la media de las puntuaciones directas como un número.</translation>
    </message>
    <message>
        <source>Type the SD of the raw scores as a number.</source>
        <translation>Escriba la DT de las puntuaciones directas como un número.</translation>
    </message>
    <message>
        <source>The SD of the raw scores must be greater than 0.</source>
        <translation>La DT de las puntuaciones directas debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Choose at least one scale to write.</source>
        <translation>Elija al menos una escala que escribir.</translation>
    </message>
    <message>
        <source>Choose the column that holds the scores.</source>
        <translation>Elija la columna de las puntuaciones.</translation>
    </message>
</context>
<context>
    <name>morvane::ConversionReport</name>
    <message>
        <source>%1 has a header and no rows; %2 holds the header alone.</source>
        <translation>%1 tiene un encabezado y ninguna fila; %2 contiene solo el encabezado.</translation>
    </message>
    <message>
        <source>Every row is converted, in %1.</source>
        <translation>Todas las filas están convertidas, en %1.</translation>
    </message>
    <message>
        <source>Some rows could not be converted; the message column of %1 says why for each.</source>
        <translation>Algunas filas no se pudieron convertir; la columna «message» de %1 indica el motivo de cada una.</translation>
    </message>
    <message>
        <source>The conversion was cancelled; no file was written.</source>
        <translation>La conversión se canceló; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>%1 is empty: there is no header and nothing to convert.</source>
        <translation>%1 está vacío: no hay encabezado ni nada que convertir.</translation>
    </message>
    <message>
        <source>%1 cannot be converted: %2. No file was written.</source>
        <translation>%1 no se puede convertir: %2. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. No file was written.</source>
        <translation>%1 no se puede leer: %2. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 no se puede escribir: %2.</translation>
    </message>
    <message>
        <source>Rows converted: %1</source>
        <translation>Filas convertidas: %1</translation>
    </message>
    <message>
        <source>Rows without a score, left empty: %1</source>
        <translation>Filas sin puntuación, dejadas vacías: %1</translation>
    </message>
    <message>
        <source>Rows not converted: %1</source>
        <translation>Filas no convertidas: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Rows not converted and not listed here: %1</source>
        <translation>Filas no convertidas y no listadas aquí: %1</translation>
    </message>
    <message>
        <source>Rows not converted</source>
        <translation>Filas no convertidas</translation>
    </message>
    <message>
        <source>Case %1: %2</source>
        <translation>Caso %1: %2</translation>
    </message>
    <message>
        <source>Observation %1: %2</source>
        <translation>Observación %1: %2</translation>
    </message>
</context>
<context>
    <name>morvane::ConvertFileDialog</name>
    <message>
        <source>Fields are separated by commas.</source>
        <translation>Los campos están separados por comas.</translation>
    </message>
    <message>
        <source>Fields are separated by semicolons.</source>
        <translation>Los campos están separados por punto y coma.</translation>
    </message>
    <message>
        <source>Fields are separated by tabs.</source>
        <translation>Los campos están separados por tabuladores.</translation>
    </message>
    <message>
        <source>Fields are separated by “%1”.</source>
        <translation>Los campos están separados por «%1».</translation>
    </message>
    <message>
        <source>The file has a header and no rows.</source>
        <translation>El archivo tiene un encabezado y ninguna fila.</translation>
    </message>
    <message>
        <source>Every row of the file is shown.</source>
        <translation>Se muestran todas las filas del archivo.</translation>
    </message>
    <message>
        <source>This file is empty: there is no header and nothing to convert.</source>
        <translation>Este archivo está vacío: no hay encabezado ni nada que convertir.</translation>
    </message>
    <message>
        <source>This file cannot be converted: %1.</source>
        <translation>Este archivo no se puede convertir: %1.</translation>
    </message>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation>Este archivo no se puede leer: %1.</translation>
    </message>
    <message>
        <source>%1-converted.%2</source>
        <comment>the name of a converted file</comment>
        <translation>%1-convertido.%2</translation>
    </message>
    <message>
        <source>Convert File</source>
        <translation>Convertir archivo</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>File to convert</source>
        <translation>Archivo que convertir</translation>
    </message>
    <message>
        <source>Choose &amp;File…</source>
        <translation>Elegir &amp;archivo…</translation>
    </message>
    <message>
        <source>First rows of the file</source>
        <translation>Primeras filas del archivo</translation>
    </message>
    <message>
        <source>&amp;Preview, by line of the file:</source>
        <translation>&amp;Vista previa, por línea del archivo:</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>Open Folde&amp;r</source>
        <translation>Abrir ca&amp;rpeta</translation>
    </message>
    <message>
        <source>&amp;Convert…</source>
        <translation>&amp;Convertir…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This file cannot be opened: %1.</source>
        <translation>Este archivo no se puede abrir: %1.</translation>
    </message>
    <message>
        <source>The converted file cannot replace the file it is converted from. Choose another name.</source>
        <translation>El archivo convertido no puede sustituir al archivo del que procede. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Rows done: %1</source>
        <translation>Filas procesadas: %1</translation>
    </message>
    <message>
        <source>Sheet to convert</source>
        <translation>Hoja que convertir</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln rows are shown.</source>
        <comment>The first row is shown.</comment>
        <translation>
            <numerusform>Se muestra la primera fila.</numerusform>
            <numerusform>Se muestran las primeras %Ln filas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Leyendo el archivo…</translation>
    </message>
</context>
<context>
    <name>morvane::ConverterWindow</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>A standard-score converter by the Morvane authors</source>
        <translation>Un conversor de puntuaciones estándar, de los autores de Morvane</translation>
    </message>
    <message>
        <source>* held at the scale&apos;s limit</source>
        <extracomment>Shown when a result lay beyond its scale&apos;s range and is written at the limit, with a star. The box is 100 pixels wide and has room for two lines.</extracomment>
        <translation>* ajustado al límite de la escala</translation>
    </message>
</context>
<context>
    <name>morvane::DescriptionWindow</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>morvane::FieldTable</name>
    <message>
        <source>raw score</source>
        <extracomment>A caption under a score field of the converter form. Its box is 80 pixels wide (100 for the raw score&apos;s mean and sd). Use the field&apos;s usual short form where the full term is longer than the English caption: the type shrinks for every caption when one does not fit.</extracomment>
        <translation>punt. directa</translation>
    </message>
    <message>
        <source>raw score mean</source>
        <translation>media</translation>
    </message>
    <message>
        <source>raw score sd</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>z score</source>
        <translation>punt. z</translation>
    </message>
    <message>
        <source>T score</source>
        <translation>punt. T</translation>
    </message>
    <message>
        <source>Wechsler IQ</source>
        <translation>CI Wechsler</translation>
    </message>
    <message>
        <source>NCE score</source>
        <translation>punt. NCE</translation>
    </message>
    <message>
        <source>CEEB score</source>
        <translation>punt. CEEB</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>percentil</translation>
    </message>
    <message>
        <source>AGCT score</source>
        <translation>punt. AGCT</translation>
    </message>
</context>
<context>
    <name>morvane::FileProblems</name>
    <message>
        <source>line 1: no column %1: the header has %2 column</source>
        <extracomment>A column asked for by number that the header does not have: %1 the number asked for, %2 how many columns the header has (1).</extracomment>
        <translation>línea 1: no hay columna %1: el encabezado tiene %2 columna</translation>
    </message>
    <message>
        <source>line 1: no column %1: the header has %2 columns</source>
        <extracomment>The same with a header of any other number of columns.</extracomment>
        <translation>línea 1: no hay columna %1: el encabezado tiene %2 columnas</translation>
    </message>
    <message>
        <source>line 1: no column &apos;%1&apos; in the header</source>
        <extracomment>A column asked for by name that the header does not have.</extracomment>
        <translation>línea 1: no hay ninguna columna «%1» en el encabezado</translation>
    </message>
    <message>
        <source>line 1: the column &apos;%1&apos; is not named after a scale, so the scale of its scores is not known</source>
        <translation>línea 1: la columna «%1» no lleva el nombre de una escala, así que no se sabe la escala de sus puntuaciones</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a problem with a file was found: %1 is the line number, %2 the problem.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a quoted field is written &quot;&quot;)</source>
        <translation>hay texto tras la comilla de cierre de un campo (una comilla dentro de un campo entre comillas se escribe &quot;&quot;)</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one (quote the whole field and write the quote as &quot;&quot;)</source>
        <translation>una comilla dentro de un campo que no empieza por una (ponga todo el campo entre comillas y escriba la comilla como &quot;&quot;)</translation>
    </message>
    <message>
        <source>the file ends inside the quoted field that starts on this line</source>
        <translation>el archivo termina dentro del campo entre comillas que empieza en esta línea</translation>
    </message>
    <message>
        <source>not UTF-8 text (save the file as UTF-8)</source>
        <translation>texto que no es UTF-8 (guarde el archivo como UTF-8)</translation>
    </message>
    <message>
        <source>a NUL byte: this is a binary file, not CSV text</source>
        <translation>un byte NUL: es un archivo binario, no texto CSV</translation>
    </message>
    <message>
        <source>a record longer than %1, the most read as one row</source>
        <extracomment>%1 is a size, &quot;1 MiB&quot;.</extracomment>
        <translation>un registro de más de %1, lo máximo que se lee como una fila</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be converted when it has no header at all.</extracomment>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is not %1 text</source>
        <extracomment>The file&apos;s bytes are not text in the encoding it is read in: %1 names it (&quot;UTF-16&quot;, &quot;Windows-1252&quot;).</extracomment>
        <translation>el archivo no es texto %1</translation>
    </message>
    <message>
        <source>a character of the output cannot be written in %1</source>
        <extracomment>A character of the output that the file&apos;s encoding has no code for: %1 names the encoding.</extracomment>
        <translation>un carácter de la salida no se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>morvane::FileQuestions</name>
    <message>
        <source>Choose a File to Convert</source>
        <translation>Elegir un archivo que convertir</translation>
    </message>
    <message>
        <source>Save the Converted File</source>
        <translation>Guardar el archivo convertido</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv)</source>
        <translation>Archivos CSV (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Libros de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Hojas de cálculo OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>SPSS data files (*.sav *.zsav)</source>
        <translation>Archivos de datos de SPSS (*.sav *.zsav)</translation>
    </message>
    <message>
        <source>Stata data files (*.dta)</source>
        <translation>Archivos de datos de Stata (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Score files (*.csv *.tsv *.txt *.xlsx *.ods *.sav *.zsav *.dta)</source>
        <translation>Archivos de puntuaciones (*.csv *.tsv *.txt *.xlsx *.ods *.sav *.zsav *.dta)</translation>
    </message>
</context>
<context>
    <name>morvane::HelpText</name>
    <message>
        <source>Score</source>
        <extracomment>The heading of the description&apos;s table of scales.</extracomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Possible Range of Scores</source>
        <translation>Rango posible</translation>
    </message>
    <message>
        <source>This program can calculate a variety of standard scores if given an obtained score and its distribution&apos;s mean and standard deviation. Alternatively, a variety of standard scores can be calculated from any other score. For an introduction to standard scores, see the encyclopedia article &quot;Standard score&quot;.</source>
        <translation>Este programa calcula diversas puntuaciones estándar a partir de una puntuación obtenida y de la media y la desviación típica de su distribución. También puede calcular diversas puntuaciones estándar a partir de cualquier otra puntuación. Para una introducción a las puntuaciones estándar, véase el artículo enciclopédico «Unidad tipificada».</translation>
    </message>
    <message>
        <source>The normal-probability and inverse-probability algorithms are formulas 7.1.28 and 26.2.23 of Abramowitz and Stegun&apos;s Handbook of Mathematical Functions (1964).</source>
        <translation>Los algoritmos de la distribución normal y de su inversa son las fórmulas 7.1.28 y 26.2.23 del Handbook of Mathematical Functions de Abramowitz y Stegun (1964).</translation>
    </message>
    <message>
        <source>The standard scores and their means and standard deviations are:</source>
        <translation>Las puntuaciones estándar, con sus medias y desviaciones típicas:</translation>
    </message>
    <message>
        <source>Morvane, copyright © %1 %2. Morvane is free software: you may pass on copies of it, sell them and change it under the terms of the GNU General Public License, version 3 or any later version, as long as every copy carries this notice and that licence.</source>
        <extracomment>%1 is the year, %2 the authors (&quot;the Morvane authors&quot;). A faithful translation of the licence notice; the licence keeps its name, GNU General Public License.</extracomment>
        <translation>Morvane, copyright © %1 %2. Morvane es software libre: puede distribuir copias, venderlas y modificar el programa según los términos de la GNU General Public License, versión 3 o cualquier versión posterior, siempre que cada copia incluya este aviso y esa licencia.</translation>
    </message>
    <message>
        <source>To cite this program: %1 (%2). Morvane: a standard-score converter [Computer software]. The Morvane authors.</source>
        <extracomment>%1 is the authors (&quot;the Morvane authors&quot;), %2 the year.</extracomment>
        <translation>Para citar este programa: %1 (%2). Morvane: a standard-score converter [Morvane: un conversor de puntuaciones estándar] [Software]. The Morvane authors.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. Standard scores are only as sound as the test, the norms and the scores they come from. The program is meant to be used with professional care and judgment by users qualified to interpret test scores, who check its results before they rely on them. The user alone is responsible for any decision, report or recommendation based in whole or in part on the results of this program. In no event shall %1 be liable for any claim, damages or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the program or its use.</source>
        <extracomment>A faithful translation of the warranty disclaimer; %1 is the authors (&quot;the Morvane authors&quot;).</extracomment>
        <translation>Este programa se proporciona tal cual, sin garantía de ningún tipo, expresa o implícita, incluidas, entre otras, las garantías de comerciabilidad, idoneidad para un fin determinado y no infracción. Las puntuaciones estándar solo son tan sólidas como el test, los baremos y las puntuaciones de los que proceden. El programa está pensado para que lo utilicen, con el cuidado y el criterio de un profesional, usuarios cualificados para interpretar puntuaciones de tests, que comprueben sus resultados antes de confiar en ellos. Solo el usuario es responsable de cualquier decisión, informe o recomendación basados total o parcialmente en los resultados de este programa. En ningún caso %1 serán responsables de ninguna reclamación, daño u otra responsabilidad, ya sea en una acción contractual, extracontractual o de otro tipo, que surja del programa o de su uso, o en relación con ellos.</translation>
    </message>
</context>
<context>
    <name>morvane::Menu</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus and their items. &quot;&amp;&quot; marks the letter that opens an item with Alt (on a title) or by itself (in an open menu): within one menu, and among the menu titles, no two may share one.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Conversor</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descripción</translation>
    </message>
    <message>
        <source>Score &amp;Profile</source>
        <translation>&amp;Perfil de puntuaciones</translation>
    </message>
    <message>
        <source>&amp;About Morvane</source>
        <translation>Acerca de &amp;Morvane</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>Acerca de Morvane</translation>
    </message>
    <message>
        <source>&amp;Convert File…</source>
        <translation>&amp;Convertir archivo…</translation>
    </message>
    <message>
        <source>Co&amp;mpare Scores</source>
        <translation>Compa&amp;rar puntuaciones</translation>
    </message>
    <message>
        <source>&amp;New Case</source>
        <translation>&amp;Nuevo caso</translation>
    </message>
    <message>
        <source>&amp;Open Case…</source>
        <translation>&amp;Abrir caso…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <source>&amp;Export Report…</source>
        <translation>&amp;Exportar informe…</translation>
    </message>
    <message>
        <source>Open No&amp;rms…</source>
        <translation>Abrir ba&amp;remos…</translation>
    </message>
    <message>
        <source>&amp;Build Norms…</source>
        <translation>Crear &amp;baremos…</translation>
    </message>
</context>
<context>
    <name>morvane::Messages</name>
    <message>
        <source>Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to other standard scores.</source>
        <translation>Rellene los 3 campos de la puntuación directa para calcular las puntuaciones estándar, o escriba 1 puntuación estándar para convertirla en las demás.</translation>
    </message>
    <message>
        <source>The raw score sd must be greater than 0.</source>
        <translation>La desviación típica de las puntuaciones directas debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Raw scores are too large to convert.</source>
        <translation>Las puntuaciones directas son demasiado grandes para convertirlas.</translation>
    </message>
    <message>
        <source>%1 scores must range from %2 to %3.</source>
        <extracomment>%1 is the scale&apos;s name, %2 and %3 the ends of its range: &quot;T scores must range from 1 to 99.&quot;</extracomment>
        <translation>%1: el valor debe estar entre %2 y %3.</translation>
    </message>
</context>
<context>
    <name>morvane::NormsPanel</name>
    <message>
        <source>Blom</source>
        <translation>Blom</translation>
    </message>
    <message>
        <source>Tukey</source>
        <translation>Tukey</translation>
    </message>
    <message>
        <source>rankit</source>
        <translation>rankit</translation>
    </message>
    <message>
        <source>van der Waerden</source>
        <translation>van der Waerden</translation>
    </message>
    <message>
        <source>Norms: %1, group %2 (n = %3, %4 method); raw score %5.</source>
        <translation>Baremos: %1, grupo %2 (n = %3, método de %4); puntuación directa %5.</translation>
    </message>
    <message>
        <source>The percentile rank is the norm table&apos;s; every other scale comes from its z.</source>
        <translation>El rango percentil es el de la tabla de baremos; las demás escalas se derivan de su z.</translation>
    </message>
    <message>
        <source>Norms from a sample</source>
        <translation>Baremos de una muestra</translation>
    </message>
    <message>
        <source>O&amp;pen Norms…</source>
        <translation>Abrir &amp;baremos…</translation>
    </message>
    <message>
        <source>Norm group</source>
        <translation>Grupo normativo</translation>
    </message>
    <message>
        <source>The group of the sample whose norm table the raw score is read in</source>
        <translation>El grupo de la muestra en cuya tabla de baremos se busca la puntuación directa</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <extracomment>Shown in the group list until a group is chosen.</extracomment>
        <translation>Elija un grupo</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>Raw score through the norms</source>
        <translation>Puntuación directa según los baremos</translation>
    </message>
    <message>
        <source>A raw score read in the chosen group&apos;s norm table; the profile then shows its scores</source>
        <translation>Una puntuación directa buscada en la tabla de baremos del grupo elegido; el perfil muestra entonces sus puntuaciones</translation>
    </message>
    <message>
        <source>R&amp;aw score:</source>
        <translation>Puntuación d&amp;irecta:</translation>
    </message>
    <message>
        <source>No norms are open. Build them from a sample with File &gt; Build Norms…, or open a norms file.</source>
        <translation>No hay baremos abiertos. Créelos a partir de una muestra con Archivo &gt; Crear baremos… o abra un archivo de baremos.</translation>
    </message>
    <message>
        <source>%1 is not a raw score: type a number, such as 23.</source>
        <translation>«%1» no es una puntuación directa: escriba un número, como 23.</translation>
    </message>
    <message>
        <source>Choose the group whose norms the raw score %1 is to be read in.</source>
        <translation>Elija el grupo en cuyos baremos se ha de buscar la puntuación directa %1.</translation>
    </message>
    <message>
        <source>The norms of group %1 have no raw score of %2: their table runs from %3 to %4. A score outside the sample&apos;s range is not estimated.</source>
        <translation>Los baremos del grupo %1 no contienen la puntuación directa %2: su tabla va de %3 a %4. Una puntuación fuera del rango de la muestra no se estima.</translation>
    </message>
    <message>
        <source>The norm table of group %1 has no row for the raw score %2; type a raw score as the table lists it.</source>
        <translation>La tabla de baremos del grupo %1 no tiene fila para la puntuación directa %2; escriba una puntuación directa tal como figura en la tabla.</translation>
    </message>
    <message>
        <source>%1 (%2 method), groups: %3.</source>
        <translation>%1 (método de %2), grupos: %3.</translation>
    </message>
</context>
<context>
    <name>morvane::NormsSample</name>
    <message>
        <source>the score &apos;%1&apos; is not a number</source>
        <translation>la puntuación «%1» no es un número</translation>
    </message>
    <message>
        <source>the group is empty</source>
        <translation>el grupo está vacío</translation>
    </message>
    <message>
        <source>the age is empty</source>
        <translation>la edad está vacía</translation>
    </message>
    <message>
        <source>the age &apos;%1&apos; is not a number</source>
        <translation>la edad «%1» no es un número</translation>
    </message>
    <message>
        <source>the age %1 is outside the age bands, %2 to under %3</source>
        <translation>la edad %1 está fuera de los tramos de edad, de %2 a menos de %3</translation>
    </message>
    <message>
        <source>the row has fewer cells than the header</source>
        <translation>la fila tiene menos celdas que la cabecera</translation>
    </message>
    <message>
        <source>the row has more cells than the header</source>
        <translation>la fila tiene más celdas que la cabecera</translation>
    </message>
</context>
<context>
    <name>morvane::OpenedNorms</name>
    <message>
        <source>The norms file %1 could not be opened: %2.</source>
        <translation>No se pudo abrir el archivo de baremos %1: %2.</translation>
    </message>
    <message>
        <source>The norms file %1 could not be read: %2.</source>
        <translation>No se pudo leer el archivo de baremos %1: %2.</translation>
    </message>
    <message>
        <source>The norms file %1 is damaged and cannot be used (%2).</source>
        <translation>El archivo de baremos %1 está dañado y no se puede usar (%2).</translation>
    </message>
    <message>
        <source>%1 is not a norms file. Norms files are written by File &gt; Build Norms… or morvane-norms and end in .morvane-norms.</source>
        <translation>%1 no es un archivo de baremos. Estos archivos los escriben Archivo &gt; Crear baremos… o morvane-norms y terminan en .morvane-norms.</translation>
    </message>
    <message>
        <source>The norms file %1 was written by a newer version of Morvane (format %2); this version reads format %3. Use a newer Morvane, or build the norms again here.</source>
        <translation>El archivo de baremos %1 lo escribió una versión más reciente de Morvane (formato %2); esta versión lee el formato %3. Use una versión más reciente de Morvane o vuelva a crear los baremos aquí.</translation>
    </message>
    <message>
        <source>The norms file %1 is incomplete: the field %2 is missing or wrong.</source>
        <translation>El archivo de baremos %1 está incompleto: el campo %2 falta o es erróneo.</translation>
    </message>
    <message>
        <source>Open Norms</source>
        <translation>Abrir baremos</translation>
    </message>
    <message>
        <source>Norms (*.morvane-norms);;All files (*)</source>
        <translation>Baremos (*.morvane-norms);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileColumnsPanel</name>
    <message>
        <source>Scaled score</source>
        <translation>Puntuación escalar</translation>
    </message>
    <message>
        <source>Stanine</source>
        <translation>Eneatipo</translation>
    </message>
    <message>
        <source>Sten</source>
        <translation>Decatipo</translation>
    </message>
    <message>
        <source>Percentile rank, one decimal</source>
        <translation>Percentil, un decimal</translation>
    </message>
    <message>
        <source>Descriptive range</source>
        <translation>Rango descriptivo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reliabilit&amp;y and level:</source>
        <translation>Fiabilidad &amp;y nivel:</translation>
    </message>
    <message>
        <source>Around the estimated &amp;true score</source>
        <translation>En torno a la puntuación verdadera e&amp;stimada</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>Confidence level</source>
        <translation>Nivel de confianza</translation>
    </message>
    <message>
        <source>Type the test&apos;s reliability as a number between 0 and 1, as 0.92.</source>
        <translation>Escriba la fiabilidad del test como un número entre 0 y 1, por ejemplo 0,92.</translation>
    </message>
    <message>
        <source>From the score profile</source>
        <translation>Del perfil de puntuaciones</translation>
    </message>
    <message>
        <source>Range la&amp;bels:</source>
        <translation>Eti&amp;quetas de rango:</translation>
    </message>
    <message>
        <source>Confidence inter&amp;val for every scale</source>
        <translation>Intervalo de confian&amp;za para cada escala</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileControls</name>
    <message>
        <source>AACN consensus labels</source>
        <translation>Etiquetas de consenso de la AACN</translation>
    </message>
    <message>
        <source>WISC-V labels</source>
        <translation>Etiquetas del WISC-V</translation>
    </message>
    <message>
        <source>Traditional Wechsler labels</source>
        <translation>Etiquetas tradicionales de Wechsler</translation>
    </message>
    <message>
        <source>Descriptive range</source>
        <translation>Rango descriptivo</translation>
    </message>
    <message>
        <source>&amp;Labels:</source>
        <translation>Eti&amp;quetas:</translation>
    </message>
    <message>
        <source>Confidence interval</source>
        <translation>Intervalo de confianza</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>A hint inside the empty reliability field; %1 is &quot;0.95&quot; as the desktop writes decimals.</extracomment>
        <translation>p.&#xa0;ej., %1</translation>
    </message>
    <message>
        <source>&amp;Reliability:</source>
        <translation>&amp;Fiabilidad:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Le&amp;vel:</source>
        <translation>Nive&amp;l:</translation>
    </message>
    <message>
        <source>Around the estimated &amp;true score</source>
        <translation>En torno a la puntuación verdadera es&amp;timada</translation>
    </message>
    <message>
        <source>Centre the interval on r × z, allowing for regression to the mean</source>
        <translation>Centrar el intervalo en r × z para tener en cuenta la regresión a la media</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Escala propia</translation>
    </message>
    <message>
        <source>Own scale name</source>
        <translation>Nombre de la escala propia</translation>
    </message>
    <message>
        <source>Own scale mean</source>
        <translation>Media de la escala propia</translation>
    </message>
    <message>
        <source>Own scale SD</source>
        <translation>DT de la escala propia</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Mean:</source>
        <translation>&amp;Media:</translation>
    </message>
    <message>
        <source>&amp;SD:</source>
        <translation>&amp;DT:</translation>
    </message>
    <message>
        <source>Type the reliability as a number, such as %1.</source>
        <translation>Escriba la fiabilidad como un número, por ejemplo %1.</translation>
    </message>
    <message>
        <source>The reliability must be above 0 and below 1; no interval is shown.</source>
        <translation>La fiabilidad debe ser mayor que 0 y menor que 1; no se muestra ningún intervalo.</translation>
    </message>
    <message>
        <source>Type a mean and an SD as numbers to add the scale.</source>
        <translation>Escriba una media y una DT numéricas para añadir la escala.</translation>
    </message>
    <message>
        <source>The SD must be above 0.</source>
        <translation>La DT debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>e.g. WISC-V FSIQ</source>
        <extracomment>A hint inside the empty test name field.</extracomment>
        <translation>p.&#xa0;ej., WISC-V CIT</translation>
    </message>
    <message>
        <source>Remembered from an earlier session: is it this test&apos;s reliability?</source>
        <translation>Recordada de una sesión anterior: ¿es la fiabilidad de esta prueba?</translation>
    </message>
    <message>
        <source>C&amp;onfirm</source>
        <translation>Confi&amp;rmar</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Prueba:</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileExport</name>
    <message>
        <source>Score profile</source>
        <translation>Perfil de puntuaciones</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.</source>
        <translation>Las imágenes se pueden guardar como PNG, SVG o PDF; termine el nombre del archivo en .png, .svg o .pdf.</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF, picture (*.pdf)</source>
        <translation>PDF, solo la figura (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, page with the table (*.pdf)</source>
        <translation>PDF, página con la tabla (*.pdf)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfilePicture</name>
    <message>
        <source>%1 percentile</source>
        <extracomment>Under the score&apos;s name on the curve; %1 is the percentile rank as an ordinal, &quot;97.7th&quot;.</extracomment>
        <translation>percentil %1</translation>
    </message>
    <message>
        <source>Score at z = %1, %2, %3 range</source>
        <translation>Puntuación en z = %1, %2, rango %3</translation>
    </message>
    <message>
        <source>, %1 % confidence interval z = %2</source>
        <translation>, intervalo de confianza al %1&#xa0;% z = %2</translation>
    </message>
    <message>
        <source>%1 % CI %2 (r = %3)</source>
        <extracomment>Beside the interval&apos;s bracket: %1 the level, &quot;95&quot;; %2 the interval, &quot;121–133&quot;; %3 the reliability, &quot;.96&quot;.</extracomment>
        <translation>IC al %1&#xa0;%: %2 (r = %3)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileTable</name>
    <message>
        <source>%1 % CI (true score)</source>
        <translation>IC al %1&#xa0;% (punt. verdadera)</translation>
    </message>
    <message>
        <source>%1 % CI</source>
        <translation>IC al %1&#xa0;%</translation>
    </message>
    <message>
        <source>Interval around the estimated true score (r × z, r = %1): ±%2 standard errors of estimation, SD × √(r(1 − r)).</source>
        <translation>Intervalo en torno a la puntuación verdadera estimada (r × z, r = %1): ±%2 errores típicos de estimación, DT × √(r(1 − r)).</translation>
    </message>
    <message>
        <source>Interval around the obtained score (r = %1): ±%2 SEM, SEM = SD × √(1 − r).</source>
        <translation>Intervalo en torno a la puntuación obtenida (r = %1): ±%2 ETM, ETM = DT × √(1 − r).</translation>
    </message>
    <message>
        <source>Scaled score</source>
        <extracomment>The scale with mean 10 and SD 3 of the Wechsler subtests.</extracomment>
        <translation>Puntuación escalar</translation>
    </message>
    <message>
        <source>Stanine</source>
        <translation>Eneatipo</translation>
    </message>
    <message>
        <source>Sten</source>
        <translation>Decatipo</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Escala propia</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>%1 (mean %2, SD %3)</source>
        <translation>%1 (media %2, DT %3)</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Percentil</translation>
    </message>
    <message>
        <source>Descriptive range (%1)</source>
        <translation>Rango descriptivo (%1)</translation>
    </message>
    <message>
        <source>Percentile ranks come from the exact normal curve; the Morvane window uses the classic approximations, which can differ in the last digit.</source>
        <translation>Los percentiles proceden de la curva normal exacta; la ventana de Morvane usa las aproximaciones clásicas, que pueden diferir en la última cifra.</translation>
    </message>
    <message>
        <source>* held at the scale&apos;s limit</source>
        <translation>* ajustado al límite de la escala</translation>
    </message>
    <message>
        <source>Range labels: %1</source>
        <translation>Etiquetas de los rangos: %1</translation>
    </message>
    <message>
        <source>Standard score</source>
        <extracomment>The scale with mean 100 and SD 15 when the score entered was not a Wechsler IQ.</extracomment>
        <translation>Puntuación estándar</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileView</name>
    <message>
        <source>Normal curve</source>
        <translation>Curva normal</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileWindow</name>
    <message>
        <source>Score Profile</source>
        <translation>Perfil de puntuaciones</translation>
    </message>
    <message>
        <source>Convert a score in the Morvane window to see its profile.</source>
        <translation>Convierta una puntuación en la ventana de Morvane para ver su perfil.</translation>
    </message>
    <message>
        <source>Scores on every scale</source>
        <translation>Puntuaciones en cada escala</translation>
    </message>
    <message>
        <source>Report sentence</source>
        <translation>Frase para el informe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>There is no profile to save yet.</source>
        <translation>Todavía no hay ningún perfil que guardar.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The name a saved picture is offered under; keep the ending .png.</extracomment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Score profile.png</source>
        <translation>Perfil de puntuaciones.png</translation>
    </message>
    <message>
        <source>The reliability was remembered from an earlier session; confirm it beside the interval&apos;s settings if it is this test&apos;s.</source>
        <translation>La fiabilidad procede de una sesión anterior; confírmela junto a los ajustes del intervalo si es la de esta prueba.</translation>
    </message>
</context>
<context>
    <name>morvane::Ranges</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>Two ends of a range: &quot;1 to 99&quot;, &quot;-6.99 to +6.99&quot;, &quot;average to high average&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>morvane::Release</name>
    <message>
        <source>the Morvane authors</source>
        <extracomment>The authors of the program, as they read inside a sentence: &quot;© 2026 the Morvane authors&quot;, &quot;In no event shall the Morvane authors be liable ...&quot;.</extracomment>
        <translation>los autores de Morvane</translation>
    </message>
</context>
<context>
    <name>morvane::ReportSentence</name>
    <message>
        <source>%1st</source>
        <extracomment>An ordinal number ending in 1, as in &quot;the 21st percentile&quot;. A language that writes percentile ranks without an ordinal ending keeps %1 alone.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>An ordinal number ending in 2, as in &quot;the 2.2nd percentile&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>An ordinal number ending in 3, as in &quot;the 93.3rd percentile&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>Any other ordinal number, as in &quot;the 97.7th percentile&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>at the %1 percentile</source>
        <extracomment>Where the score falls; %1 is the percentile rank as an ordinal, &quot;97.7th&quot;.</extracomment>
        <translation>en el percentil %1</translation>
    </message>
    <message>
        <source>below the %1 percentile</source>
        <extracomment>Where a score below the lowest rank shown falls; %1 is &quot;0.1st&quot;.</extracomment>
        <translation>por debajo del percentil %1</translation>
    </message>
    <message>
        <source>above the %1 percentile</source>
        <extracomment>Where a score above the highest rank shown falls; %1 is &quot;99.9th&quot;.</extracomment>
        <translation>por encima del percentil %1</translation>
    </message>
    <message>
        <source>in the %1 range (%2)</source>
        <extracomment>%1 is the label of the descriptive range, &quot;exceptionally high&quot;; %2 the short name of its system, &quot;AACN&quot;.</extracomment>
        <translation>en el rango %1 (%2)</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>A score held at the top of its scale: &quot;199 or more&quot;.</extracomment>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <extracomment>A score held at the bottom of its scale: &quot;1 or less&quot;.</extracomment>
        <translation>%1 o menos</translation>
    </message>
    <message>
        <source>A z score of %1 falls %2, %3%4.</source>
        <extracomment>%1 the score, %2 where it falls (&quot;at the 97.7th percentile&quot;), %3 the range, %4 the interval or nothing.</extracomment>
        <translation>Una puntuación z de %1 se sitúa %2, %3%4.</translation>
    </message>
    <message>
        <source>A T score of %1 falls %2, %3%4.</source>
        <translation>Una puntuación T de %1 se sitúa %2, %3%4.</translation>
    </message>
    <message>
        <source>A Wechsler IQ of %1 falls %2, %3%4.</source>
        <translation>Un CI de Wechsler de %1 se sitúa %2, %3%4.</translation>
    </message>
    <message>
        <source>An NCE of %1 falls %2, %3%4.</source>
        <translation>Una puntuación NCE de %1 se sitúa %2, %3%4.</translation>
    </message>
    <message>
        <source>A CEEB score of %1 falls %2, %3%4.</source>
        <translation>Una puntuación CEEB de %1 se sitúa %2, %3%4.</translation>
    </message>
    <message>
        <source>An AGCT score of %1 falls %2, %3%4.</source>
        <translation>Una puntuación AGCT de %1 se sitúa %2, %3%4.</translation>
    </message>
    <message>
        <source>; %1 % CI %2 (r = %3)</source>
        <extracomment>The end of the sentence with a confidence interval: %1 is the level, &quot;95&quot;; %2 the interval, &quot;123–137&quot;; %3 the reliability it was computed with, &quot;.96&quot;.</extracomment>
        <translation>; IC al %1&#xa0;%: %2 (r = %3)</translation>
    </message>
    <message>
        <source>; %1 % CI %2 around the estimated true score (r = %3)</source>
        <extracomment>The same around the estimated true score.</extracomment>
        <translation>; IC al %1&#xa0;%: %2 en torno a la puntuación verdadera estimada (r = %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The test&apos;s name before the sentence: %1 &quot;WISC-V FSIQ&quot;, %2 the sentence, &quot;A Wechsler IQ of 130 falls …&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A raw score of %1 (mean %2, SD %3) is a standard score of %4 and falls %5, %6%7.</source>
        <extracomment>%1 the raw score, %2 its mean, %3 its SD, %4 the standard score (mean 100, SD 15), %5 where it falls (&quot;at the 97.7th percentile&quot;), %6 the range (&quot;in the average range (AACN)&quot;), %7 the interval or nothing.</extracomment>
        <translation>Una puntuación directa de %1 (media %2, DT %3) equivale a una puntuación estándar de %4 y se sitúa %5, %6%7.</translation>
    </message>
    <message>
        <source>A percentile rank of %1 is a standard score of %2, %3%4.</source>
        <extracomment>%1 the percentile rank entered, %2 the standard score (mean 100, SD 15), %3 the range, %4 the interval or nothing.</extracomment>
        <translation>Un percentil de %1 equivale a una puntuación estándar de %2, %3%4.</translation>
    </message>
</context>
<context>
    <name>morvane::RowMessages</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <extracomment>A cell that should hold a number: %1 is the cell, shortened when long.</extracomment>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>The row has %1 column; the score is in column %2.</source>
        <extracomment>A row too short to have the column of its score: %1 its columns (1), %2 the score&apos;s column.</extracomment>
        <translation>La fila tiene %1 columna; la puntuación está en la columna %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the score is in column %2.</source>
        <translation>La fila tiene %1 columnas; la puntuación está en la columna %2.</translation>
    </message>
    <message>
        <source>The row has %1 column; the mean is in column %2.</source>
        <translation>La fila tiene %1 columna; la media está en la columna %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the mean is in column %2.</source>
        <translation>La fila tiene %1 columnas; la media está en la columna %2.</translation>
    </message>
    <message>
        <source>The row has %1 column; the sd is in column %2.</source>
        <translation>La fila tiene %1 columna; la DT está en la columna %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the sd is in column %2.</source>
        <translation>La fila tiene %1 columnas; la DT está en la columna %2.</translation>
    </message>
    <message>
        <source>The raw score mean is empty.</source>
        <translation>La media de la puntuación directa está vacía.</translation>
    </message>
    <message>
        <source>The raw score sd is empty.</source>
        <translation>La DT de la puntuación directa está vacía.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the header has %2.</source>
        <extracomment>A row with more cells than the header has names: %1 its columns, %2 the header&apos;s.</extracomment>
        <translation>La fila tiene %1 columnas; el encabezado tiene %2.</translation>
    </message>
    <message>
        <source>A percentile rank must be greater than 0 and less than 100.</source>
        <extracomment>A percentile rank with decimals (0.5, 99.9) outside what it can be.</extracomment>
        <translation>Un rango percentil debe ser mayor que 0 y menor que 100.</translation>
    </message>
    <message>
        <source>The group is empty.</source>
        <extracomment>Converting through norms from a sample, a row whose group cell is empty.</extracomment>
        <translation>El grupo está vacío.</translation>
    </message>
    <message>
        <source>The norms have no group &quot;%1&quot;.</source>
        <extracomment>A group the norms do not have: %1 the group, shortened when long.</extracomment>
        <translation>Los baremos no tienen el grupo «%1».</translation>
    </message>
    <message>
        <source>The raw score %1 is not in the norms of group &quot;%2&quot; (%3 to %4).</source>
        <extracomment>A raw score the group&apos;s norm table has no row for: %1 the score, %2 the group, %3 and %4 the lowest and the highest raw score of the table.</extracomment>
        <translation>La puntuación directa %1 no está en los baremos del grupo «%2» (%3 a %4).</translation>
    </message>
</context>
<context>
    <name>morvane::ScoreScale</name>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Wechsler IQ</source>
        <translation>CI de Wechsler</translation>
    </message>
    <message>
        <source>NCE</source>
        <translation>NCE</translation>
    </message>
    <message>
        <source>Normal Curve Equivalent</source>
        <extracomment>The long name of the NCE scale, in the description&apos;s table of scales.</extracomment>
        <translation>Equivalente de curva normal</translation>
    </message>
    <message>
        <source>CEEB</source>
        <translation>CEEB</translation>
    </message>
    <message>
        <source>College Entrance Exam Board</source>
        <extracomment>The long name of the CEEB scale, in the description&apos;s table of scales.</extracomment>
        <translation>College Entrance Exam Board</translation>
    </message>
    <message>
        <source>AGCT</source>
        <translation>AGCT</translation>
    </message>
    <message>
        <source>Army General Class Test</source>
        <extracomment>The long name of the AGCT scale, in the description&apos;s table of scales.</extracomment>
        <translation>Army General Class Test</translation>
    </message>
    <message>
        <source>Percentile</source>
        <extracomment>The scale&apos;s name where it starts a sentence, as in &quot;Percentile scores must range from 1 to 99.&quot;</extracomment>
        <translation>Percentil</translation>
    </message>
    <message>
        <source>percentile rank</source>
        <extracomment>In the description&apos;s table of scales.</extracomment>
        <translation>percentil</translation>
    </message>
</context>
<context>
    <name>morvane::SpokenResult</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The input and then the other scales: &quot;Wechsler IQ 130: z +2.0, T 70, NCE 92, ...&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Raw score %1 (mean %2, sd %3)</source>
        <extracomment>How a screen reader names a raw score with its distribution.</extracomment>
        <translation>Puntuación directa %1 (media %2, DT %3)</translation>
    </message>
    <message>
        <source>%1 (held at the scale&apos;s limit)</source>
        <extracomment>A result beyond its scale&apos;s range, said instead of the star the field shows: &quot;NCE 99 (held ...)&quot;.</extracomment>
        <translation>%1 (ajustado al límite de la escala)</translation>
    </message>
    <message>
        <source>percentile</source>
        <extracomment>The percentile rank&apos;s name inside the spoken line, where the other scales&apos; names read as they are.</extracomment>
        <translation>percentil</translation>
    </message>
</context>
<context>
    <name>morvane::TableProblems</name>
    <message>
        <source>the file is not an .%1 workbook (a renamed file?): %2</source>
        <translation>el archivo no es un libro .%1 (¿un archivo renombrado?): %2</translation>
    </message>
    <message>
        <source>the workbook is password-protected (or an old .xls file); save it as .xlsx without a password</source>
        <translation>el libro está protegido con contraseña (o es un archivo .xls antiguo); guárdelo como .xlsx sin contraseña</translation>
    </message>
    <message>
        <source>the workbook is damaged: %1</source>
        <translation>el libro está dañado: %1</translation>
    </message>
    <message>
        <source>the workbook has no sheet &apos;%1&apos;; its sheets: %2</source>
        <translation>el libro no tiene ninguna hoja «%1»; sus hojas: %2</translation>
    </message>
    <message>
        <source>the sheet is too large to read (more than %1 MB unpacked)</source>
        <translation>la hoja es demasiado grande para leerla (más de %1 MB descomprimida)</translation>
    </message>
    <message>
        <source>the file cannot be read as an .%1 file: %2</source>
        <translation>el archivo no se puede leer como archivo .%1: %2</translation>
    </message>
    <message>
        <source>the file is in a newer .%1 version than this program reads; save it in an older version</source>
        <translation>el archivo está en una versión de .%1 más reciente que las que lee este programa; guárdelo en una versión anterior</translation>
    </message>
</context>
<context>
    <name>morvane::WechslerLabels</name>
    <message>
        <source>extremely low</source>
        <extracomment>The traditional Wechsler labels (WAIS-IV); use those of its published translation, from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>extremadamente bajo</translation>
    </message>
    <message>
        <source>borderline</source>
        <translation>límite</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>normal-bajo</translation>
    </message>
    <message>
        <source>average</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>normal-alto</translation>
    </message>
    <message>
        <source>superior</source>
        <translation>superior</translation>
    </message>
    <message>
        <source>very superior</source>
        <translation>muy superior</translation>
    </message>
</context>
<context>
    <name>morvane::WiscVLabels</name>
    <message>
        <source>extremely low</source>
        <extracomment>The WISC-V manual&apos;s labels; use those of the WISC-V&apos;s published translation, from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>extremadamente bajo</translation>
    </message>
    <message>
        <source>very low</source>
        <translation>muy bajo</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>medio-bajo</translation>
    </message>
    <message>
        <source>average</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>medio-alto</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>muy alto</translation>
    </message>
    <message>
        <source>extremely high</source>
        <translation>extremadamente alto</translation>
    </message>
</context>
</TS>
