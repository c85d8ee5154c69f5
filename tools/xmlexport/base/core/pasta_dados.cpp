#include "tools/xmlexport/base/core/pasta_dados.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/gravacao_arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>

namespace tools::xmlexport {

namespace {

const char kBom[] = "\xEF\xBB\xBF";

[[noreturn]] void FalhaArquivo(const QString& caminho, int codigo) {
    throw EExportadorXML(QStringLiteral("Falha ao gravar ") + caminho + QStringLiteral(": ") +
                         TextoErroSistema(codigo));
}

// Removes the temporary file, whatever happened, when it leaves scope.
class RemoverAoSair {
public:
    explicit RemoverAoSair(QByteArray caminho) : caminho_(std::move(caminho)) {}
    ~RemoverAoSair() { ::unlink(caminho_.constData()); }
    RemoverAoSair(const RemoverAoSair&) = delete;
    RemoverAoSair& operator=(const RemoverAoSair&) = delete;

private:
    QByteArray caminho_;
};

QString ArquivoEvento(const QString& chave, int ambiente) {
    return QDir(PastaDados(QStringLiteral("Eventos")))
        .filePath(QString::number(ambiente) + QStringLiteral("-") + chave + QStringLiteral(".xml"));
}

}  // namespace

bool FormatoChaveAcesso(const QString& chave) {
    if (chave.size() != 44) {
        return false;
    }
    for (int i = 0; i < 44; ++i) {
        const QChar c = chave.at(i);
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        // Positions 7 to 20 (1-based) hold the issuer's CNPJ, alphanumeric since 2026.
        if (!(digito || (letra && i >= 6 && i <= 19))) {
            return false;
        }
    }
    return true;
}

void CriarPastaPrivada(const QString& pasta) {
    const QString absoluta = QDir::cleanPath(QDir(pasta).absolutePath());
    const QStringList partes = absoluta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString atual;
    for (const QString& parte : partes) {
        atual += QLatin1Char('/') + parte;
        const QByteArray nativo = QFile::encodeName(atual);
        if (::mkdir(nativo.constData(), 0700) == 0) {
            continue;
        }
        const int e = errno;
        struct stat st {};
        if (e == EEXIST && ::stat(nativo.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            continue;
        }
        throw EExportadorXML(QStringLiteral("Nao foi possivel criar a pasta ") + atual +
                             QStringLiteral(": ") + TextoErroSistema(e == EEXIST ? ENOTDIR : e));
    }
}

QString PastaDados(const QString& tipo) {
    if (tipo.isEmpty() || tipo == QLatin1String(".") || tipo == QLatin1String("..") ||
        tipo.contains(QLatin1Char('/')) || tipo.contains(QLatin1Char('\\'))) {
        throw EExportadorXML(QStringLiteral("Pasta de dados invalida: ") + tipo);
    }
    QString base = qEnvironmentVariable("MRL_EXPORTADOR_DADOS");
    if (base.isEmpty()) {
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/Morlan/xmlexport/Dados");
    }
    const QString pasta = QDir(base).filePath(tipo);
    CriarPastaPrivada(pasta);
    return pasta;
}

void GravarArquivoAtomico(const QString& caminho, const QString& texto) {
    CriarPastaPrivada(QFileInfo(caminho).absolutePath());
    const QString temporario = caminho + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() +
                               QStringLiteral(".tmp");
    const QByteArray nativoTemp = QFile::encodeName(temporario);
    const QByteArray nativo = QFile::encodeName(caminho);
    const int fd = ::open(nativoTemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        FalhaArquivo(caminho, errno);
    }
    RemoverAoSair remover(nativoTemp);
    if (!GravarTudo(fd, QByteArray(kBom) + texto.toUtf8()) || ::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        FalhaArquivo(caminho, e);
    }
    if (::close(fd) != 0) {
        FalhaArquivo(caminho, errno);
    }
    if (::rename(nativoTemp.constData(), nativo.constData()) != 0) {
        FalhaArquivo(caminho, errno);
    }
    // The rename itself reaches the disk with its folder.
    const int pastaFd = ::open(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pastaFd >= 0) {
        const int r = ::fsync(pastaFd);
        const int e = errno;
        ::close(pastaFd);
        if (r != 0) {
            FalhaArquivo(caminho, e);
        }
    }
}

void GravarEventoXML(const QString& chave, const QString& xml, int ambiente) {
    if (xml.isEmpty()) {
        return;
    }
    if (!FormatoChaveAcesso(chave) || (ambiente != 0 && ambiente != 1)) {
        throw EExportadorXML(QStringLiteral("Chave ou ambiente invalido para o evento: ") + chave);
    }
    GravarArquivoAtomico(ArquivoEvento(chave, ambiente), xml);
}

QString LerEventoXML(const QString& chave, int ambiente) {
    if (!FormatoChaveAcesso(chave) || (ambiente != 0 && ambiente != 1)) {
        return QString();
    }
    QFile arquivo(ArquivoEvento(chave, ambiente));
    if (!arquivo.exists()) {
        return QString();
    }
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw EExportadorXML(QStringLiteral("Falha ao ler ") + arquivo.fileName() +
                             QStringLiteral(": ") + arquivo.errorString());
    }
    QByteArray dados = arquivo.readAll();
    if (dados.startsWith(kBom)) {
        dados.remove(0, 3);
    }
    return QString::fromUtf8(dados);
}

}  // namespace tools::xmlexport
