/*
 * Writes the XML files of an export, remembers the size and hash of each, and later proves that
 * the folder, the ZIP and the published ZIP still hold those same bytes. Gravar fills the list and
 * its index; the other methods only read them, so every file has to be recorded before the folder
 * or an archive is checked. PublicarZIP runs ConferirZIP twice, on the source and on its copy, and
 * renames only after both pass. ConferirZIP reads the exported files again, so the folder must
 * still exist when publishing. Any failed step leaves through an exception, which is why handles
 * are closed before a failure is raised.
 */
#include "tools/xmlexport/checks/core/manifesto_xml.h"

#include "dfe/xml/core/xml_document.h"
#include "platform/os/zip_leitura.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/gravacao_arquivo.h"
#include "tools/xmlexport/base/core/pasta_dados.h"

#include <fcntl.h>
#include <libxml/tree.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>

namespace tools::xmlexport {

namespace {

// The UTF-8 byte order mark. Gravar puts it before the text on disk, so a text of 100 bytes
// becomes a file of 103, and the recorded size and hash cover all 103.
const char kBom[] = "\xEF\xBB\xBF";

[[noreturn]] void Falhar(const QString& mensagem) {
    throw EExportadorXML(mensagem);
}

QByteArray Sha256(const QByteArray& dados) {
    return QCryptographicHash::hash(dados, QCryptographicHash::Sha256);
}

// The file's bytes; false when it cannot be read (missing, a folder...).
bool LerBytes(const QString& caminho, QByteArray& dados) {
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly)) {
        return false;
    }
    dados = f.readAll();
    // readAll returns what it got even when a read fails midway, so the error state decides
    // whether the bytes are complete.
    return f.error() == QFileDevice::NoError;
}

// Removes the temporary copy, whatever happened, when it leaves scope (errors ignored).
class RemoverAoSair {
public:
    explicit RemoverAoSair(QByteArray caminho) : caminho_(std::move(caminho)) {}
    // After a successful rename the temporary name is gone and this unlink simply fails; on the
    // other ways out it deletes the copy.
    ~RemoverAoSair() { ::unlink(caminho_.constData()); }
    RemoverAoSair(const RemoverAoSair&) = delete;
    RemoverAoSair& operator=(const RemoverAoSair&) = delete;

private:
    QByteArray caminho_;
};

// Copies the file in blocks to a new name, refusing an existing one, and flushes it to
// disk; 0 or the errno of the failed step.
int CopiarParaNovo(const QString& origem, const QByteArray& destino) {
    const int entrada = ::open(QFile::encodeName(origem).constData(), O_RDONLY | O_CLOEXEC);
    if (entrada < 0) {
        return errno;
    }
    // O_EXCL makes the open fail if the name exists, so nothing already there is overwritten. Mode
    // 0600 keeps the copy to its owner.
    const int fd = ::open(destino.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Kept before the close, which may change errno.
        const int e = errno;
        ::close(entrada);
        return e;
    }
    int erro = 0;
    // Left uninitialised because only the n bytes filled by each read are used. A file of 2.5 MiB
    // takes reads of up to 1 MiB until one returns 0.
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(entrada, bloco.data(), size_t(bloco.size()));
        // A signal interrupted the read before any data came; it is repeated and not treated as a
        // failure.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            erro = errno;
            break;
        }
        if (n == 0) {
            break;
        }
        // fromRawData wraps the block without copying it, limited to the n bytes just read, so a
        // short last block does not write leftovers of the previous one.
        if (!GravarTudo(fd, QByteArray::fromRawData(bloco.constData(), qsizetype(n)))) {
            erro = errno;
            break;
        }
    }
    ::close(entrada);
    // The flush is tried only for a complete copy. Here and at the close below, the first error is
    // the one kept.
    if (erro == 0 && ::fsync(fd) != 0) {
        erro = errno;
    }
    // Closing may be where a delayed write error shows up, so its result counts too.
    if (::close(fd) != 0 && erro == 0) {
        erro = errno;
    }
    return erro;
}

}  // namespace

namespace {

// The export tree is the run's own folder and only its verified ZIP is published (flushed to
// the disk there), so a file of the tree is written plainly, replacing one of that name, and
// checked by reading it back; a failed write leaves it without an entry.
void GravarArquivoExportacao(const QString& caminho, const QByteArray& bytes) {
    CriarPastaPrivada(QFileInfo(caminho).absolutePath());
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Falhar(QStringLiteral("Falha ao gravar ") + caminho + QStringLiteral(": ") +
               TextoErroSistema(errno));
    }
    const bool gravou = GravarTudo(fd, bytes);
    // Saved because the close on the next line runs even after a failed write and may replace
    // errno. The message then takes this value for a failed write and the current errno for a
    // failed close.
    const int e = errno;
    if (::close(fd) != 0 || !gravou) {
        Falhar(QStringLiteral("Falha ao gravar ") + caminho + QStringLiteral(": ") +
               TextoErroSistema(gravou ? errno : e));
    }
}

}  // namespace

void TManifestoXML::Gravar(const QString& caminho, const QString& xml) {
    // An absolute path without "." or ".." parts, so that "a/../b.xml" and "b.xml" lead to the
    // same key.
    const QString completo = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    if (xml.trimmed().isEmpty()) {
        Falhar(QStringLiteral("XML vazio: ") + completo);
    }
    QString erro;
    // The text is parsed only to prove that it is well formed, before the disk is touched; the
    // tree is then discarded.
    xmlDocPtr doc = dfe::ParseXmlSeguro(xml.toUtf8(), erro);
    if (!doc) {
        Falhar(erro);
    }
    // Taken as a flag so that the document can be freed before Falhar throws.
    const bool temRaiz = xmlDocGetRootElement(doc) != nullptr;
    xmlFreeDoc(doc);
    if (!temRaiz) {
        Falhar(QStringLiteral("XML invalido: ") + completo);
    }
    const QString chave = completo.toLower();
    // Must come before the write: the file is opened with truncation, and a repeated path would
    // destroy the document already recorded.
    if (FIndice.contains(chave)) {
        Falhar(QStringLiteral("Dois registros gerariam o mesmo arquivo XML: ") + completo);
    }
    const QByteArray esperado = QByteArray(kBom) + xml.toUtf8();
    GravarArquivoExportacao(completo, esperado);
    QByteArray lido;
    if (!LerBytes(completo, lido) || lido.size() != esperado.size() ||
        Sha256(lido) != Sha256(esperado)) {
        Falhar(QStringLiteral("Falha na conferencia do XML gravado: ") + completo);
    }
    // The index is the position the entry is about to take, so this line goes before the append.
    // Both run only after the file was read back intact, so a refused XML adds no entry.
    FIndice.insert(chave, int(FArquivos.size()));
    FArquivos.append({chave, completo, esperado.size(), Sha256(esperado)});
}

void TManifestoXML::Conferir(const QString& pasta, int minimo) const {
    if (Quantidade() < minimo) {
        Falhar(QStringLiteral(
            "Quantidade de XMLs gerados menor que a quantidade de registros selecionados."));
    }
    int encontrados = 0;
    // Hidden and system files are included, so a stray .xml cannot escape the count by its
    // attributes.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
            ++encontrados;
        }
    }
    // Equal counts are not enough: with one file lost and another added, 3 are still found for 3
    // recorded. The loop below catches that by looking for each recorded path.
    if (encontrados != Quantidade()) {
        Falhar(QStringLiteral("Manifesto diverge dos XMLs encontrados na pasta de exportacao."));
    }
    for (const TArquivo& a : FArquivos) {
        QByteArray lido;
        if (!LerBytes(a.caminho, lido) || lido.size() != a.tamanho || Sha256(lido) != a.sha256) {
            Falhar(QStringLiteral("XML ausente ou alterado antes da compactacao: ") + a.chave);
        }
    }
}

void TManifestoXML::ConferirZIP(const QString& arquivoZip, const QString& pasta) const {
    platform::os::TZipLeitura zip;
    QString erro;
    if (!zip.Abrir(arquivoZip, erro)) {
        Falhar(QStringLiteral("Nao foi possivel abrir o ZIP ") + arquivoZip + QStringLiteral(": ") +
               erro);
    }
    // The total covers every entry of the archive, folder entries included, so the ZIP must hold
    // files only. With the totals equal, matching each file leaves no room for extras.
    if (zip_get_num_entries(zip.Zip(), 0) != zip_int64_t(Quantidade())) {
        Falhar(QStringLiteral("Quantidade de entradas do ZIP diverge do manifesto."));
    }
    QString base = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()).toLower();
    // The closing slash keeps a sibling such as "/x/exportacao2" from passing as part of
    // "/x/exportacao".
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    // The entries by their lower-cased name, looked up once each (a search of the archive per
    // file would grow with the square of the files).
    QHash<QString, zip_int64_t> indices;
    const zip_int64_t quantidade = zip_get_num_entries(zip.Zip(), 0);
    indices.reserve(qsizetype(quantidade));
    for (zip_int64_t i = 0; i < quantidade; ++i) {
        const char* n = zip_get_name(zip.Zip(), zip_uint64_t(i), 0);
        if (n) {
            // A repeated name keeps one position only: entries a, A and b against files a, b and c
            // pass the count, but c is then not found.
            indices.insert(QString::fromUtf8(n).toLower(), i);
        }
    }
    for (const TArquivo& a : FArquivos) {
        // With base "/x/exp/" the key "/x/exp/nfe/a.xml" gives "nfe/a.xml". A key outside the base
        // keeps its full path for the message and gets index -1.
        QString nome = a.chave.startsWith(base) ? a.chave.mid(base.size()) : a.chave;
        nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const zip_int64_t indice = a.chave.startsWith(base) ? indices.value(nome, -1) : -1;
        if (indice < 0) {
            Falhar(QStringLiteral("XML ausente no ZIP: ") + nome);
        }
        QByteArray noDisco;
        if (!LerBytes(a.caminho, noDisco)) {
            Falhar(QStringLiteral("XML ausente ou alterado antes da compactacao: ") + a.chave);
        }
        // The stated size is checked before anything is decompressed.
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.Zip(), zip_uint64_t(indice), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE) || st.size != zip_uint64_t(noDisco.size())) {
            Falhar(QStringLiteral("Tamanho divergente no ZIP: ") + nome);
        }
        zip_file_t* f = zip_fopen_index(zip.Zip(), zip_uint64_t(indice), 0);
        if (!f) {
            Falhar(QStringLiteral("Conteudo divergente no ZIP: ") + nome);
        }
        // At most one byte more than stated is read: an entry that inflates beyond its
        // stated size stops there.
        QByteArray daEntrada(noDisco.size() + 1, Qt::Uninitialized);
        zip_int64_t total = 0;
        // One call may return fewer bytes than asked, hence the loop. Zero is the end of the
        // entry; an error sets the total to -1, which no file size equals.
        while (total < daEntrada.size()) {
            const zip_int64_t n =
                zip_fread(f, daEntrada.data() + total, zip_uint64_t(daEntrada.size() - total));
            if (n <= 0) {
                if (n < 0) {
                    total = -1;
                }
                break;
            }
            total += n;
        }
        zip_fclose(f);
        if (total != noDisco.size()) {
            Falhar(QStringLiteral("Tamanho divergente no ZIP: ") + nome);
        }
        daEntrada.truncate(noDisco.size());
        // The entry must equal both the file on disk and the recorded hash, so a file altered
        // after Gravar fails even if the ZIP was made from the altered bytes.
        if (daEntrada != noDisco || Sha256(daEntrada) != a.sha256) {
            Falhar(QStringLiteral("Conteudo divergente no ZIP: ") + nome);
        }
    }
}

void TManifestoXML::PublicarZIP(const QString& origem, const QString& destino,
                                const QString& pasta) const {
    // Checked before anything is created, so a wrong source leaves the destination and its folder
    // untouched.
    ConferirZIP(origem, pasta);
    // The temporary name sits beside the destination because rename works only within one file
    // system. The UUID keeps runs from sharing a name.
    const QString temporario = destino + QLatin1Char('.') +
                               QUuid::createUuid().toString(QUuid::WithBraces).toUpper() +
                               QStringLiteral(".tmp");
    const QByteArray nativoTemp = QFile::encodeName(temporario);
    // Declared before the copy so that a partly written file is also removed when the copy fails.
    RemoverAoSair remover(nativoTemp);
    const int erroCopia = CopiarParaNovo(origem, nativoTemp);
    if (erroCopia != 0) {
        Falhar(QStringLiteral("Falha ao copiar ZIP; destino anterior preservado: ") +
               TextoErroSistema(erroCopia));
    }
    ConferirZIP(temporario, pasta);
    // The rename swaps the archive in one step: the destination name holds either the old file or
    // the whole new one. The copy was flushed before this, so the new name does not point to data
    // still unwritten.
    if (::rename(nativoTemp.constData(), QFile::encodeName(destino).constData()) != 0) {
        Falhar(QStringLiteral("Falha ao publicar ZIP; destino anterior preservado: ") +
               TextoErroSistema(errno));
    }
    // The rename reaches the disk with its folder.
    const int pastaFd = ::open(QFile::encodeName(QFileInfo(destino).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pastaFd >= 0) {
        const int r = ::fsync(pastaFd);
        const int e = errno;
        ::close(pastaFd);
        if (r != 0) {
            // The archive is in place, but it is not known to be on the disk.
            Falhar(QStringLiteral("Falha ao confirmar no disco o ZIP publicado: ") +
                   TextoErroSistema(e));
        }
    }
}

}  // namespace tools::xmlexport
