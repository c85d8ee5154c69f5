/*
 * Runs the NF-e operations of one database, chosen by the definition name stored at construction.
 * Configuration and filling work on the component inherited from the session class, while the
 * correction letter and the GTIN flag go to the database and leave that component alone. No
 * connection is held between calls: the definition is passed on each time, and the letter query
 * opens its own connection.
 */
#include "invoicing/nfe_dm/store/nf_eletronica.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/filling/store/leitura_emissao_nfe.h"
#include "invoicing/filling/store/preencher_nfe.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "products/product/store/ficha_produto.h"

namespace invoicing {

TNFEletronica::TNFEletronica(const QString& definicao)
    : TSessaoNFeFx(QStringLiteral("TNFEletronica")),
      FDefinicao(definicao),
      FModuloGTIN(std::make_unique<TModuloGTINNFe>(definicao)) {}

TNFEletronica::~TNFEletronica() = default;

void TNFEletronica::ConfigurarNFe() {
    ConfigurarDoBanco(FDefinicao);
}

void TNFEletronica::PreencherNotaFiscal(int id, int serie, bool limpar, bool /*dpec*/) {
    // The identity takes the series first, the reverse of this method's parameters. Both are plain
    // integers, so swapping them still compiles and asks for another note.
    TLeituraEmissaoNFe leitura(TIdentidadeNFSaida::Criar(serie, id), FDefinicao);
    PreencherNotaFiscalFx(FxNFe, leitura, limpar, OpcoesPreenchimentoNFe(FDefinicao));
}

TCartaCorrecao TNFEletronica::GetCCeUltima(int numeroNF, int serie) const {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::TransactionOptions o;
    o.readOnly = true;
    conexao->StartTransaction(o);
    platform::db::Query q(*conexao);
    // Descending order with "first 1" keeps the highest sequence: letters 1, 3 and 2 give 3,
    // whatever the order of insertion.
    q.Open(QStringLiteral("select first 1 SEQUENCIA, OBSERVACAO, XML from TB_NFELETRONICA_EVENTO "
                          "where ID_NFSAIDA = ? and SERIE = ? and TIPO = 'CCE' "
                          "order by SEQUENCIA desc"),
           {numeroNF, serie});
    TCartaCorrecao c;
    if (!q.Eof()) {
        c.Sequencia = q.FieldByName("SEQUENCIA").Value().toInt();
        c.TextoCarta = q.FieldByName("OBSERVACAO").AsString();
        // The XML is read as raw bytes and decoded as UTF-8 here, unlike the text column above.
        c.XML = QString::fromUtf8(q.FieldByName("XML").AsBytes());
    }
    q.Close();
    conexao->Commit();
    return c;
}

void TNFEletronica::AtualizarStatusGtinProduto(int idProduto, bool atualizado) const {
    try {
        products::GravarStatusGtinProduto(FDefinicao, idProduto, atualizado);
    } catch (const std::exception& e) {
        // The error ends here as a message, so a caller cannot tell from the call that the flag
        // was not written.
        framework::TMensagemControl::ShowInformacao(
            QStringLiteral("Informação"),
            QStringLiteral("Ocorreu o seguinte erro ao atualizar o status do GTIN\r\n") +
                QString::fromUtf8(e.what()) +
                QStringLiteral("\r\nEntre em contato com nosso suporte técnico."));
    }
}

}  // namespace invoicing
