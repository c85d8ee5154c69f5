/*
 * Opens the database on construction and turns the rows of VW_PRODUTO_TCP into the terminal file.
 * GerarArquivo collects the whole content in memory and touches the target only after the last
 * row, so a stop or a failed query leaves it unchanged.
 */
#include "tools/utilities/pricecheck/store/bd_tcp.h"

#include "platform/base/locked_file.h"
#include "platform/base/text_encoding.h"
#include "platform/db/query.h"
#include "tools/utilities/pricecheck/core/arquivo_tcp.h"

#include <cstring>

namespace tools::pricecheck {

TBD::TBD(const platform::db::ConnectionParams& params)
    : conexao_(std::make_unique<platform::db::Connection>(params)) {
    conexao_->SetAutoReconnect(false);
    try {
        conexao_->Open();
    } catch (const platform::base::EErro& e) {
        // Only the type and the prefix change; the database's own message stays at the end.
        throw EConexaoTCP(kMensagemFalhaConexaoTCP + e.Mensagem());
    }
}

TBD::~TBD() = default;

bool TBD::GerarArquivo(const QString& arquivo, const QString& separador,
                       const TProgresso& progresso) {
    const QString sep = SeparadorTCP(separador);
    platform::db::Query contagem(*conexao_);
    contagem.SetSQL(QStringLiteral("select count(*) from VW_PRODUTO_TCP"));
    contagem.Open();
    const int total = contagem.Fields(0).AsInteger();
    contagem.Close();

    platform::db::Query produtos(*conexao_);
    produtos.SetSQL(QStringLiteral("select * from VW_PRODUTO_TCP"));
    produtos.Open();
    // The references are taken once and read again for each row, so they are used only while
    // produtos is open.
    const platform::db::Field& codigo = produtos.FieldByName(QStringLiteral("PROD_IDPRODUTO"));
    const platform::db::Field& descricao = produtos.FieldByName(QStringLiteral("PROD_DESCRICAO"));
    const platform::db::Field& preco = produtos.FieldByName(QStringLiteral("PROD_VLRUNITARIO"));
    QByteArray conteudo;
    int registro = 0;
    for (; !produtos.Eof(); produtos.Next()) {
        ++registro;
        // The count comes from a separate query and can be lower than the rows read: with a count
        // of 6, a seventh row reports 7 of 7.
        if (progresso && !progresso(registro, std::max(total, registro))) {
            return false;
        }
        conteudo += platform::base::EncodeWindows1252(
            LinhaTCP(codigo.AsString(), descricao.AsString(),
                     preco.IsNull() ? platform::base::Currency() : preco.AsCurrency(), sep));
    }
    produtos.Close();
    if (const int erro = platform::base::ReplaceFileAtomically(arquivo, conteudo)) {
        throw platform::base::EErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                        .arg(arquivo, QString::fromLocal8Bit(std::strerror(erro))));
    }
    return true;
}

}  // namespace tools::pricecheck
