/*
 * Decides whether a signing certificate belongs to a document's issuer, was valid at the
 * document's moment and chains to a trusted authority. The trusted certificates come from two
 * folders: a bundle whose files must match the SHA-256 in its list, and an additional folder taken
 * without a list. Both are read on first use into one OpenSSL store, kept until a folder setting
 * changes, while files turned down are noted as messages. The methods that reach this shared state
 * take m_ first, and the loader expects it held. Verificar settles holder and dates before that,
 * so those refusals read no folder.
 */
#include "dfe/security/core/confianca_certificados.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <map>
#include <vector>

#include "dfe/security/core/dados_certificado.h"
#include "dfe/security/core/openssl_crypt.h"

namespace dfe {

namespace {

// Larger files are not certificates; they are passed over unread.
constexpr qint64 kTamanhoMaximoArquivo = 1 << 20;

// Keeps letters as well as digits, in upper case, and drops punctuation, so "12.345.678/0001-90"
// and "12345678000190" compare as equal.
QString Digitos(const QString& documento) {
    QString d;
    for (const QChar c : documento)
        if (c.isLetterOrNumber())
            d += c.toUpper();
    return d;
}

// Every certificate of a PEM file (one or more blocks) or of a DER file.
std::vector<X509*> LerCertificados(const QByteArray& bytes) {
    // The caller owns the certificates returned and has to free each one or pass it on.
    std::vector<X509*> certs;
    if (bytes.contains("-----BEGIN")) {
        BIO* bio = BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size()));
        // Stops at the first block that cannot be read, or at the end of the input; the
        // certificates read before that are kept.
        while (X509* c = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr))
            certs.push_back(c);
        BIO_free(bio);
    } else {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        if (X509* c = d2i_X509(nullptr, &p, bytes.size()))
            certs.push_back(c);
    }
    // The PEM loop can only end with a failed read, which leaves an entry in the thread's OpenSSL
    // error queue; it is emptied so that a later OpenSSL call is not blamed for it.
    ERR_clear_error();
    return certs;
}

// The chain failures a user meets, in the system's words; any other in OpenSSL's.
QString MotivoCadeia(int erro) {
    switch (erro) {
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
            return QStringLiteral("a autoridade que emitiu o certificado não é conhecida");
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
            return QStringLiteral("o certificado é autoassinado");
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
            return QStringLiteral("a raiz da cadeia não é confiável");
        case X509_V_ERR_CERT_HAS_EXPIRED:
            return QStringLiteral("um certificado da cadeia estava vencido na data do documento");
        case X509_V_ERR_CERT_NOT_YET_VALID:
            return QStringLiteral(
                "um certificado da cadeia ainda não era válido na data do documento");
        case X509_V_ERR_CERT_SIGNATURE_FAILURE:
            return QStringLiteral("a assinatura de um certificado da cadeia não confere");
        case X509_V_ERR_INVALID_CA:
            return QStringLiteral("um emissor da cadeia não é autoridade certificadora");
        default:
            return QString::fromUtf8(X509_verify_cert_error_string(erro));
    }
}

QString Data(const QDateTime& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// While carregado is true, certs, store and recusados all belong to the present folders. The certs
// vector holds one reference to each certificate, and the store holds its own.
struct TConfiancaCertificados::Dados {
    QString pastaICP = TConfiancaCertificados::PastaICPBrasilPadrao();
    QString pastaAdicional;
    bool carregado = false;
    std::vector<X509*> certs;
    // The trusted store built once from certs, for every check until the folders change.
    X509_STORE* store = nullptr;
    QStringList recusados;

    // Returns to the unloaded state, so the next query reads the folders again. It also works
    // before any load, since X509_STORE_free accepts null.
    void Limpar() {
        X509_STORE_free(store);
        store = nullptr;
        for (X509* c : certs)
            X509_free(c);
        certs.clear();
        recusados.clear();
        carregado = false;
    }
    ~Dados() { Limpar(); }

    // An empty result tells the callers to pass the file over.
    QByteArray LerArquivo(const QFileInfo& f) {
        QFile a(f.absoluteFilePath());
        // The size is tested before the file is opened; one of exactly 1048576 bytes is still
        // read.
        if (f.size() > kTamanhoMaximoArquivo || !a.open(QIODevice::ReadOnly)) {
            recusados << f.absoluteFilePath() + QStringLiteral(": arquivo ilegível");
            return QByteArray();
        }
        return a.readAll();
    }

    // Takes every certificate in the file, so a PEM with three blocks adds three, and certs
    // becomes their owner.
    void Tomar(const QFileInfo& f, const QByteArray& bytes) {
        const std::vector<X509*> lidos = LerCertificados(bytes);
        if (lidos.empty())
            recusados << f.absoluteFilePath() +
                             QStringLiteral(": não é um certificado que se possa ler");
        certs.insert(certs.end(), lidos.begin(), lidos.end());
    }

    // The shipped bundle: the files its list names, each with the listed SHA-256.
    void CarregarICP() {
        if (pastaICP.isEmpty())
            return;
        const QDir dir(pastaICP);
        QFile lista(dir.filePath(QStringLiteral("certificados.csv")));
        if (!lista.open(QIODevice::ReadOnly)) {
            // A folder that does not exist is passed over in silence; one that exists without its
            // list is reported, since none of its files can be checked.
            if (dir.exists())
                recusados << dir.filePath(QStringLiteral("certificados.csv")) +
                                 QStringLiteral(
                                     ": lista ausente; nenhum certificado da pasta "
                                     "foi aceito");
            return;
        }
        // Keyed by file name: if a name is listed twice, the later row's hash counts.
        std::map<QString, QByteArray> esperado;
        bool cabecalho = true;
        for (const QByteArray& linha : lista.readAll().split('\n')) {
            // Fields are separated by semicolons; the first holds the file name and the seventh
            // the SHA-256. Trimming also removes the carriage return of a Windows line end.
            const QList<QByteArray> campos = linha.trimmed().split(';');
            if (cabecalho) {
                cabecalho = false;
                continue;
            }
            if (campos.size() < 7 || campos[0].isEmpty())
                continue;
            // Brought to the form toHex() gives, lower case without separators: "AB:CD" becomes
            // "abcd".
            QByteArray sha = campos[6];
            sha.replace(':', "");
            esperado[QString::fromUtf8(campos[0])] = sha.toLower();
        }
        for (const auto& [nome, sha] : esperado) {
            // Only a plain name of the folder itself.
            if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
                nome.startsWith(QLatin1Char('.')))
                continue;
            const QFileInfo f(dir.filePath(QStringLiteral("certs/") + nome));
            if (!f.isFile()) {
                recusados << f.absoluteFilePath() + QStringLiteral(": arquivo ausente");
                continue;
            }
            const QByteArray bytes = LerArquivo(f);
            if (bytes.isEmpty())
                continue;
            const std::vector<X509*> lidos = LerCertificados(bytes);
            // The list has one hash per file, so a file with two certificates is refused; the
            // second would otherwise come in unchecked.
            bool confere = lidos.size() == 1;
            if (confere) {
                unsigned char md[EVP_MAX_MD_SIZE];
                unsigned int len = 0;
                // The digest is taken over the certificate's DER encoding, not over the file's
                // bytes, so PEM and DER files of one certificate give the same value.
                X509_digest(lidos.front(), EVP_sha256(), md, &len);
                confere =
                    QByteArray(reinterpret_cast<const char*>(md), static_cast<int>(len)).toHex() ==
                    sha;
            }
            if (lidos.empty())
                recusados << f.absoluteFilePath() +
                                 QStringLiteral(": não é um certificado que se possa ler");
            else if (!confere)
                recusados << f.absoluteFilePath() +
                                 QStringLiteral(": SHA-256 difere do da lista; não aceito");
            // A match hands the certificate over to certs; in any other case whatever was read is
            // freed here.
            if (confere)
                certs.push_back(lidos.front());
            else
                for (X509* c : lidos)
                    X509_free(c);
        }
    }

    // There is no list of hashes here: a readable certificate in this folder is trusted because it
    // was put there.
    void CarregarAdicional() {
        if (pastaAdicional.isEmpty())
            return;
        const QDir dir(pastaAdicional);
        const QFileInfoList arquivos = dir.entryInfoList(
            {QStringLiteral("*.pem"), QStringLiteral("*.crt"), QStringLiteral("*.cer")},
            QDir::Files, QDir::Name);
        for (const QFileInfo& f : arquivos) {
            const QByteArray bytes = LerArquivo(f);
            if (!bytes.isEmpty())
                Tomar(f, bytes);
        }
    }
};

TConfiancaCertificados::TConfiancaCertificados() : d_(std::make_unique<Dados>()) {}

// Defined here, where Dados is a complete type, as unique_ptr needs in order to delete it.
TConfiancaCertificados::~TConfiancaCertificados() = default;

QString TConfiancaCertificados::PastaICPBrasilPadrao() {
    // applicationDirPath() needs an application object. Without one the path is empty, and
    // CarregarICP then loads nothing and reports nothing.
    if (!QCoreApplication::instance())
        return QString();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ICP-Brasil"));
}

QString TConfiancaCertificados::PastaICPBrasil() const {
    std::lock_guard l(m_);
    return d_->pastaICP;
}

void TConfiancaCertificados::SetPastaICPBrasil(const QString& pasta) {
    std::lock_guard l(m_);
    // Compares the trimmed path, so setting the same folder again keeps the loaded store; a real
    // change drops it, and the next query loads anew.
    if (pasta.trimmed() != d_->pastaICP) {
        d_->pastaICP = pasta.trimmed();
        d_->Limpar();
    }
}

QString TConfiancaCertificados::PastaAdicional() const {
    std::lock_guard l(m_);
    return d_->pastaAdicional;
}

void TConfiancaCertificados::SetPastaAdicional(const QString& pasta) {
    std::lock_guard l(m_);
    if (pasta.trimmed() != d_->pastaAdicional) {
        d_->pastaAdicional = pasta.trimmed();
        d_->Limpar();
    }
}

// Call with m_ held. Files added to a folder after the load are not seen until a folder setting
// changes.
void TConfiancaCertificados::CarregarSeNecessario() const {
    if (d_->carregado)
        return;
    d_->CarregarICP();
    d_->CarregarAdicional();
    d_->store = X509_STORE_new();
    // The store takes its own reference, so certs still has to free its own in Limpar.
    for (X509* c : d_->certs)
        X509_STORE_add_cert(d_->store, c);
    d_->carregado = true;
}

// The first call may read both folders, as may Recusados and Verificar.
int TConfiancaCertificados::Quantidade() const {
    std::lock_guard l(m_);
    CarregarSeNecessario();
    return static_cast<int>(d_->certs.size());
}

QStringList TConfiancaCertificados::Recusados() const {
    std::lock_guard l(m_);
    CarregarSeNecessario();
    return d_->recusados;
}

// Checks in order that the certificate can be read, its holder, its dates and its chain, and stops
// at the first failure. On success motivo is left empty.
bool TConfiancaCertificados::Verificar(const QByteArray& der, const QString& documentoEmissor,
                                       const QDateTime& momento, QString& motivo) const {
    motivo.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* cert = d2i_X509(nullptr, &p, der.size());
    if (!cert) {
        ERR_clear_error();
        motivo = QStringLiteral("Certificado da assinatura inválido");
        return false;
    }
    TDadosCertificado dados;
    TDFeOpenSSL::LerDadosCertificado(cert, dados);
    const QString titular = Digitos(dados.CNPJ);
    const QString emissor = Digitos(documentoEmissor);
    // With a 14-character issuer only the first eight, the company's root, must agree: a
    // certificate of 12345678000190 serves the branch 12345678000271. Any other length, such as an
    // 11-digit CPF, must be equal in full. An empty holder never matches.
    const bool mesmoTitular =
        !titular.isEmpty() &&
        (emissor.size() == 14 ? titular.size() == 14 && titular.left(8) == emissor.left(8)
                              : titular == emissor);
    // Without a valid moment the certificate is judged as of now. A moment equal to either end of
    // the validity passes the test below.
    const QDateTime quando = momento.isValid() ? momento : QDateTime::currentDateTime();
    if (titular.isEmpty()) {
        motivo = QStringLiteral(
            "Certificado da assinatura sem o CNPJ ou CPF do titular (ICP-Brasil): não é "
            "possível conferir que pertence ao emitente");
    } else if (!mesmoTitular) {
        motivo = QStringLiteral(
                     "Certificado da assinatura não pertence ao emitente: o titular do "
                     "certificado é %1 e o emitente do documento é %2")
                     .arg(titular, emissor.isEmpty() ? QStringLiteral("(não informado)") : emissor);
    } else if (quando < dados.DataInicioValidade || quando > dados.DataVenc) {
        // Two of the moments on one day read the same as dates: then all three go with their
        // time, so that the message shows why the document falls outside.
        const bool mesmoDia = Data(quando) == Data(dados.DataInicioValidade) ||
                              Data(quando) == Data(dados.DataVenc) ||
                              Data(dados.DataInicioValidade) == Data(dados.DataVenc);
        // For a document of 10:00 on the day a validity starts at 14:00, bare dates would show the
        // same day twice and seem to contradict the refusal.
        const auto texto = [mesmoDia](const QDateTime& d) {
            return mesmoDia ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : Data(d);
        };
        motivo = QStringLiteral(
                     "Certificado da assinatura fora da validade na data do documento (%1): "
                     "válido de %2 a %3")
                     .arg(texto(quando), texto(dados.DataInicioValidade), texto(dados.DataVenc));
    }
    // A non-empty motivo stands for failure here, so each refusal above has to set it.
    if (!motivo.isEmpty()) {
        X509_free(cert);
        return false;
    }

    // Held until the end of the verification: ctx works on d_->store, which a folder change in
    // another thread would free through Limpar.
    std::lock_guard l(m_);
    CarregarSeNecessario();
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    // The null last argument means that no extra certificates are offered for the chain; an
    // intermediate authority must itself be in one of the folders.
    bool ok = ctx && d_->store && X509_STORE_CTX_init(ctx, d_->store, cert, nullptr) == 1;
    if (ok) {
        // The chain is judged at the document's moment, so an authority that has expired since
        // then does not spoil an older document.
        X509_STORE_CTX_set_time(ctx, 0, static_cast<time_t>(quando.toSecsSinceEpoch()));
        // Only 1 means verified; zero and negative results are both failures.
        ok = X509_verify_cert(ctx) == 1;
        if (!ok) {
            // Which folders were read and what belongs in them, so that the user can add the
            // authority of a legitimate issuer.
            const QString adicional =
                d_->pastaAdicional.trimmed().isEmpty()
                    ? QStringLiteral(
                          "(nenhuma configurada: config.ini, seção [WEBSERVICE], "
                          "chave PastaConfianca)")
                    : QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(d_->pastaAdicional));
            // One arg() call with three values fills the markers in a single pass, so a "%3"
            // inside a folder's path is not replaced in turn. The error code is read here, while
            // ctx still exists.
            motivo = QStringLiteral(
                         "Certificado da assinatura não tem cadeia até uma autoridade "
                         "confiável: %1. São confiáveis as autoridades da ICP-Brasil, na pasta "
                         "\"%2\" ao lado do programa, e os certificados de autoridade (arquivos "
                         ".pem, .crt ou .cer) postos na pasta de confiança %3.")
                         .arg(MotivoCadeia(X509_STORE_CTX_get_error(ctx)),
                              QDir::toNativeSeparators(d_->pastaICP), adicional);
        }
    } else {
        motivo = QStringLiteral(
            "Certificado da assinatura: falha ao preparar a conferência "
            "da cadeia");
    }
    // The context refers to cert without owning it, so it is freed first.
    X509_STORE_CTX_free(ctx);
    X509_free(cert);
    ERR_clear_error();
    return ok;
}

}  // namespace dfe
