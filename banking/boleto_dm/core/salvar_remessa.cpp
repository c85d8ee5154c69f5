/*
 * Generates the remittance of a component's titles in memory and puts it on disk without replacing
 * an existing file. It can go straight to its final name, or wait under a temporary name until the
 * caller has recorded the final one and asks for the move. Both ways share the same generation
 * step, and file errors are raised with the final name in the message.
 */
#include "banking/boleto_dm/core/salvar_remessa.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "banking/boleto/core/fx_boleto.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/locked_file.h"

namespace banking {

namespace {

[[noreturn]] void FalhaArquivo(const QString& arquivo, int erro) {
    throw platform::base::EErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                    .arg(arquivo, QString::fromLocal8Bit(std::strerror(erro))));
}

// The greedy first group needs at least one character and keeps the name's own dots:
// "CB100301.REM.{GUID}.tmp" yields "CB100301.REM", while a bare "{GUID}.tmp" does not match.
const QRegularExpression kNomeTemporario(QStringLiteral(
    "^(.+)\\.\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}"
    "\\.tmp$"));

// The remittance of the component's titles: its bytes and its final full name, whose folder
// exists.
struct ConteudoRemessa {
    QByteArray dados;
    std::filesystem::path final;
    QString arquivo;
};

ConteudoRemessa GerarConteudoRemessa(TFxBoleto& boleto, int Numero) {
    if (boleto.DirArqRemessa.trimmed().isEmpty()) {
        throw framework::EInvalidOpException(kConfigureDiretorioRemessa);
    }
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    const QString nome = boleto.GerarRemessaStream(Numero, buffer);
    buffer.close();
    // Checked before the folder is created, so a refused remittance leaves no empty folder behind.
    if (nome.trimmed().isEmpty() || dados.isEmpty()) {
        throw framework::EInvalidOpException(kFxSemRemessa);
    }
    const std::filesystem::path final =
        std::filesystem::absolute(std::filesystem::path(nome.toStdString())).lexically_normal();
    const QString arquivo = QString::fromStdString(final.string());
    std::error_code erro;
    std::filesystem::create_directories(final.parent_path(), erro);
    if (erro) {
        FalhaArquivo(arquivo, erro.value());
    }
    return {std::move(dados), final, arquivo};
}

// The name stays in the final file's folder so that the later link or move does not cross file
// systems, and a new GUID on each call keeps attempts apart. A prefix must bring its own closing
// dot.
QString NovoTemporario(const std::filesystem::path& final, const QString& prefixo) {
    return QString::fromStdString(
        (final.parent_path() /
         (prefixo + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".tmp"))
             .toStdString())
            .string());
}

}  // namespace

QString SalvarArquivoRemessa(TFxBoleto& boleto, int Numero,
                             const std::function<void()>& aposAbrir) {
    const auto [dados, final, arquivo] = GerarConteudoRemessa(boleto, Numero);
    const std::filesystem::path temporario =
        final.parent_path() /
        (QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".tmp")).toStdString();
    if (const int e = platform::base::WriteNewFileAtomically(
            arquivo, dados, QString::fromStdString(temporario.string()), aposAbrir)) {
        FalhaArquivo(arquivo, e);
    }
    return arquivo;
}

}  // namespace banking

namespace banking {

TArquivoRemessaTemporario GravarArquivoRemessaTemporario(TFxBoleto& boleto, int Numero) {
    const auto [dados, final, arquivo] = GerarConteudoRemessa(boleto, Numero);
    // The name is taken once the file is moved; one that exists now is never replaced.
    if (QFileInfo::exists(arquivo) || QFileInfo(arquivo).isSymLink()) {
        FalhaArquivo(arquivo, EEXIST);
    }
    const QString prefixo = QString::fromStdString(final.filename().string()) + QChar('.');
    TArquivoRemessaTemporario r{arquivo, NovoTemporario(final, prefixo)};
    // Two temporary names are in play: the bytes go first to a bare "{GUID}.tmp", and the name
    // that NomeTemporarioRemessa recognises appears only once the file is complete.
    if (const int e = platform::base::WriteNewFileAtomically(r.Temporario, dados,
                                                             NovoTemporario(final, QString()))) {
        FalhaArquivo(arquivo, e);
    }
    return r;
}

// The final name was free when the temporary file was written but may have been taken since, so
// this step can still fail.
void MoverArquivoRemessa(const TArquivoRemessaTemporario& Arquivo) {
    if (const int e = platform::base::MoveFileNoReplace(Arquivo.Temporario, Arquivo.Arquivo)) {
        FalhaArquivo(Arquivo.Arquivo, e);
    }
}

// Expects a bare file name: a folder in front would stay in the captured text. Final is left
// untouched when there is no match.
bool NomeTemporarioRemessa(const QString& Nome, QString* Final) {
    const QRegularExpressionMatch m = kNomeTemporario.match(Nome);
    if (!m.hasMatch()) {
        return false;
    }
    if (Final != nullptr) {
        *Final = m.captured(1);
    }
    return true;
}

}  // namespace banking
