/*
 * Prepares a copy of a schema set whose pattern values lost their outer anchors. One function
 * rewrites the text of a single schema; the other follows local references from the main file,
 * rewrites each text in memory and writes the set out only if some pattern changed. Reading is
 * finished before writing starts, so a refused set leaves the destination untouched.
 */
#include "dfe/security/core/esquema_sem_ancoras.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace dfe {

QString PadroesSemAncoras(const QString& texto, bool* alterado) {
    // Group 1 runs up to the equals sign, group 2 is the opening quote and group 3 the value,
    // closed by the same quote. A value may therefore hold the other kind of quote or span lines.
    static const QRegularExpression padrao(
        QStringLiteral(R"((<(?:[A-Za-z_][\w.-]*:)?pattern\b[^>]*?\bvalue\s*=\s*)(["'])(.*?)\2)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString resultado;
    qsizetype inicio = 0;
    bool mudou = false;
    for (auto it = padrao.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString valor = m.captured(3);
        const QString original = valor;
        if (valor.startsWith(QLatin1Char('^')))
            valor.remove(0, 1);
        // A "$" escaped by a backslash is a literal dollar sign and stays.
        if (valor.endsWith(QLatin1Char('$')) && !valor.endsWith(QLatin1String("\\$")))
            valor.chop(1);
        // Copies the text since the last value, then the trimmed value. The closing quote stays
        // outside and comes with the next piece, so all else is kept character for character.
        resultado += texto.mid(inicio, m.capturedStart(3) - inicio) + valor;
        inicio = m.capturedEnd(3);
        mudou = mudou || valor != original;
    }
    resultado += texto.mid(inicio);
    if (alterado)
        *alterado = mudou;
    return resultado;
}

bool CopiarEsquemaSemAncoras(const QString& arquivo, const QString& pastaDestino,
                             QString& principal) {
    static const QRegularExpression local(
        QStringLiteral(R"(\bschemaLocation\s*=\s*(["'])([^"']+)\1)"));
    const QFileInfo info(arquivo);
    if (!info.exists())
        return false;
    const QDir raiz = info.absoluteDir();

    // The set of local schema files, by path relative to the schema's folder.
    std::map<QString, QString> textos;
    QStringList pendentes{info.absoluteFilePath()};
    bool precisa = false;
    while (!pendentes.isEmpty()) {
        // Cleaning the path first gives a file reached by different routes a single key.
        const QString caminho = QDir::cleanPath(pendentes.takeFirst());
        const QString relativo = raiz.relativeFilePath(caminho);
        // A path outside the schema's folder starts with ".."; one on another Windows drive stays
        // absolute.
        if (relativo.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relativo))
            return false;
        // Ends the walk when schemas include each other in a circle.
        if (textos.count(relativo))
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        bool alterado = false;
        const QString texto = PadroesSemAncoras(QString::fromUtf8(f.readAll()), &alterado);
        precisa = precisa || alterado;
        textos[relativo] = texto;
        // References are relative to the file holding them, not to the main schema.
        const QDir pasta = QFileInfo(caminho).absoluteDir();
        for (auto it = local.globalMatch(texto); it.hasNext();) {
            const QString destino = it.next().captured(2);
            if (destino.contains(QLatin1String("://")))
                continue;
            pendentes << pasta.absoluteFilePath(destino);
        }
    }
    if (!precisa)
        return false;
    const QDir destino(pastaDestino);
    // Unchanged files are written too, at the same relative paths, so that references between the
    // copies still resolve.
    for (const auto& [relativo, texto] : textos) {
        const QString alvo = destino.absoluteFilePath(relativo);
        if (!QDir().mkpath(QFileInfo(alvo).absolutePath()))
            return false;
        QFile f(alvo);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0)
            return false;
    }
    principal = destino.absoluteFilePath(raiz.relativeFilePath(info.absoluteFilePath()));
    return true;
}

}  // namespace dfe
