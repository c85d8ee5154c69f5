#include "tools/xmlexport/base/core/utilitarios.h"

#include "platform/fxutil/arredondamento.h"
#include "platform/fxutil/formatadores.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <dirent.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace tools::xmlexport {

namespace {

// The entries of the mask's folder that match its pattern, as full paths.
QStringList EntradasDaMascara(const QString& mascara) {
    const QFileInfo info(mascara);
    const QString pasta = info.path();
    const QString padrao = info.fileName();
    QStringList resultado;
    if (padrao.isEmpty()) {
        return resultado;
    }
    // "*.*" is every name, with or without a dot, as on Windows.
    const QString curinga = padrao == QLatin1String("*.*") ? QStringLiteral("*") : padrao;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(curinga),
                                QRegularExpression::CaseInsensitiveOption);
    DIR* dir = ::opendir(QFile::encodeName(pasta).constData());
    if (dir == nullptr) {
        return resultado;
    }
    while (const dirent* e = ::readdir(dir)) {
        const QString nome = QFile::decodeName(e->d_name);
        if (nome == QLatin1String(".") || nome == QLatin1String("..") ||
            nome.contains(QLatin1String(".."))) {
            continue;
        }
        if (re.match(nome).hasMatch()) {
            resultado << QDir(pasta).filePath(nome);
        }
    }
    ::closedir(dir);
    return resultado;
}

}  // namespace

QString MascararCpfCnpj(const QString& texto) {
    // The document formatter stops where the characters run out; the log line keeps the
    // mask's width.
    return platform::fxutil::FormatarDocumento(texto).leftJustified(14, QLatin1Char(' '));
}

QString PastaTemporaria() {
    QString pasta = QDir::tempPath();
    if (!pasta.endsWith(QLatin1Char('/'))) {
        pasta += QLatin1Char('/');
    }
    return pasta.left(256);
}

QString NumeroComZeros(const QVariant& valor, int largura) {
    return QString::number(valor.isNull() ? 0 : valor.toLongLong())
        .rightJustified(largura, QLatin1Char('0'));
}

double ArredondarABNT(double valor, int casas, double tolerancia) {
    if (!std::isfinite(valor) || casas < 0 || casas > 15) {
        return valor;
    }
    const double passo = std::pow(10.0, -casas);
    // The tie nearest to the value: (k + 0.5) * passo.
    const double empate = (std::floor(valor / passo) + 0.5) * passo;
    if (tolerancia > 0 && std::fabs(valor - empate) <= tolerancia &&
        std::fabs(valor - empate) > 0) {
        valor = empate;
    }
    return platform::fxutil::ArredondarAbnt(valor, casas);
}

bool ExisteArquivoMascara(const QString& mascara) {
    return !EntradasDaMascara(mascara).isEmpty();
}

void ApagarArquivosMascara(const QString& mascara, bool erroAoFalhar) {
    for (const QString& caminho : EntradasDaMascara(mascara)) {
        // unlink removes a link itself and refuses a folder, as deleting a file does.
        if (::unlink(QFile::encodeName(caminho).constData()) != 0 && erroAoFalhar) {
            throw EExportadorXML(QStringLiteral("Erro ao apagar: ") + caminho);
        }
    }
}

}  // namespace tools::xmlexport
