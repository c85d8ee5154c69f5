#pragma once
// The local fakes' checks of what they receive through the official tools (xmllint, xmlsec1):
// the text written to a file of the test's folder, and a command's exit code and output (test
// support).

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

namespace testsupport {

// The file `nome` of the folder with the bytes given; its path.
inline std::string GravarArquivoTeste(QTemporaryDir& dir, const char* nome,
                                      const std::string& conteudo) {
    const QString caminho = dir.filePath(QString::fromLatin1(nome));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(conteudo.data(), static_cast<qint64>(conteudo.size()));
    return caminho.toStdString();
}

// Runs the shell command; its standard output and error go to `saida`; its exit status.
inline int ExecutarComandoTeste(const std::string& comando, std::string& saida) {
    FILE* p = ::popen((comando + " 2>&1").c_str(), "r");
    if (!p)
        return -1;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        saida.append(buf, n);
    return ::pclose(p);
}

}  // namespace testsupport
