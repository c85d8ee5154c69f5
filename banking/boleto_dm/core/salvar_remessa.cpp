#include "banking/boleto_dm/core/salvar_remessa.h"

#include <QBuffer>
#include <QFileInfo>
#include <QUuid>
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

}  // namespace

QString SalvarArquivoRemessa(TFxBoleto& boleto, int Numero,
                             const std::function<void()>& aposAbrir) {
    if (boleto.DirArqRemessa.trimmed().isEmpty()) {
        throw framework::EInvalidOpException(kConfigureDiretorioRemessa);
    }
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    const QString nome = boleto.GerarRemessaStream(Numero, buffer);
    buffer.close();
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
