#include "finance/payables/store/titulos_pagar.h"

#include <QStringList>
#include "finance/receivables/store/colunas_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/titulos_receber.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::base::Currency;
using platform::db::Query;
namespace msg = mensagens_titulo;

namespace {

TTituloPagar Ler(const std::function<QVariant(const QString&)>& c) {
    TTituloPagar t;
    t.Codigo = c(QStringLiteral("PAG_IDPAGAR")).toLongLong();
    t.Fornecedor = c(QStringLiteral("PAG_IDFORNECEDOR")).toInt();
    t.Pagamento = VariantParaData(c(QStringLiteral("PAG_DTPAGAMENTO")));
    LerColunasTitulo(t, QStringLiteral("PAG"), c);
    return t;
}

const char* const kColunasGravacao =
    "PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, PAG_IDTIPODOCUMENTO, PAG_NUMDOCUMENTO, PAG_HISTORICO,";

}  // namespace

TTituloPagar LerTituloPagar(const Query& q) {
    return Ler([&q](const QString& n) {
        const platform::db::Field* f = q.FindField(n);
        return f ? f->Value() : QVariant();
    });
}

TTituloPagar LerTituloPagar(const std::function<QVariant(const QString& Coluna)>& Valor) {
    return Ler(Valor);
}

TTituloPagar LerTituloPagar(const platform::db::MemoryTable& t) {
    return Ler([&t](const QString& n) { return t.FieldIndex(n) >= 0 ? t.Value(n) : QVariant(); });
}

void CalcularCamposTituloPagar(platform::db::MemoryTable& Tabela) {
    const TCamposCalculadosTitulo c = CalcularCamposTituloPagar(LerTituloPagar(Tabela));
    const auto valor = [](const std::optional<Currency>& v) {
        return v ? QVariant::fromValue(*v) : QVariant();
    };
    Tabela.SetValue(QStringLiteral("calc_VlrJuros"), valor(c.Juros));
    Tabela.SetValue(QStringLiteral("calc_VlrDescontos"), valor(c.Descontos));
    Tabela.SetValue(QStringLiteral("calc_VlrTotal"), valor(c.Total));
}

void PreencherParametrosTituloPagar(Query& q, const TTituloPagar& t) {
    q.ParamByName("Fornecedor").SetAsInteger(t.Fornecedor);
    PreencherParametrosComunsTitulo(q, t, t.Pagamento);
}

namespace {

// The table's statements and checks of a write.
const TTabelaGravacaoTitulo<TTituloPagar>& TabelaTitulosPagar() {
    static const TTabelaGravacaoTitulo<TTituloPagar> kTabela{
        QStringLiteral("PAG_IDPAGAR"),
        QStringLiteral("select * from TBCONTAP where PAG_IDPAGAR = :Codigo"),
        QStringLiteral("insert into TBCONTAP (\r\n%1\r\n"
                       "PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, PAG_TPJURO, PAG_TPTAXAJURO, "
                       "PAG_VLRJURO,\r\n"
                       "PAG_TPDESCONTO, PAG_VLRDESCONTO, PAG_DTVENCDESCONTO, PAG_PARCNUMERO, "
                       "PAG_PARCQUANTIDADE,\r\n"
                       "PAG_IDBANCOEMISSAO, PAG_IDBANCOPAGTO, PAG_DTPAGAMENTO, PAG_SITUACAO, "
                       "PAG_DTCADASTRO,\r\n"
                       "PAG_USUARIO_CADASTRO, PAG_IDNFENTRADA\r\n"
                       ") values (\r\n"
                       ":Fornecedor, :Natureza, :TipoDocumento, :Documento, :Historico, :Emissao, "
                       ":Vencimento, :Valor,\r\n"
                       ":TipoJuro, :TaxaJuro, :Juro, :TipoDesconto, :Desconto, "
                       ":VencimentoDesconto, "
                       ":Parcela, :Parcelas,\r\n"
                       ":BancoEmissao, :BancoPagamento, :Pagamento, 'A', :Cadastro, :Usuario, "
                       "null\r\n"
                       ")\r\n"
                       "returning PAG_IDPAGAR")
            .arg(QLatin1String(kColunasGravacao)),
        QStringLiteral(
            "update TBCONTAP set PAG_IDFORNECEDOR = :Fornecedor, PAG_IDNATLANCAMENTO = "
            ":Natureza,\r\n"
            "PAG_IDTIPODOCUMENTO = :TipoDocumento, PAG_NUMDOCUMENTO = :Documento, "
            "PAG_HISTORICO = :Historico,\r\n"
            "PAG_DTEMISSAO = :Emissao, PAG_DTVENCIMENTO = :Vencimento, PAG_VALOR = "
            ":Valor,\r\n"
            "PAG_TPJURO = :TipoJuro, PAG_TPTAXAJURO = :TaxaJuro, PAG_VLRJURO = :Juro,\r\n"
            "PAG_TPDESCONTO = :TipoDesconto, PAG_VLRDESCONTO = :Desconto, "
            "PAG_DTVENCDESCONTO = :VencimentoDesconto,\r\n"
            "PAG_PARCNUMERO = :Parcela, PAG_PARCQUANTIDADE = :Parcelas,\r\n"
            "PAG_IDBANCOEMISSAO = :BancoEmissao, PAG_IDBANCOPAGTO = :BancoPagamento,\r\n"
            "PAG_DTPAGAMENTO = :Pagamento, PAG_DTALTERACAO = current_date, "
            "PAG_USUARIO_ALTERACAO = :Usuario\r\n"
            "where PAG_IDPAGAR = :Codigo"),
        QStringLiteral("delete from TBCONTAP where PAG_IDPAGAR = :Codigo"),
        &PreencherParametrosTituloPagar,
        [](const Query& q) { return LerTituloPagar(q); },
        &TitulosPagarIguais,
        [](const Query& q) {
            return q.Eof() ? QString() : QString::fromUtf8("O título ainda consta no banco.");
        }};
    return kTabela;
}

}  // namespace

TRepositorioTitulosPagar::TRepositorioTitulosPagar(const QString& Usuario, const QString& Definicao)
    : TRepositorioTabelaTitulos(TabelaTitulosPagar(), Usuario, Definicao) {}

std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>> CriarRepositorioTitulosPagar(
    const QString& Usuario) {
    return std::make_shared<TRepositorioTitulosPagar>(Usuario);
}

void PreencherRascunhoTituloPagar(platform::db::MemoryTable& Rascunho, const TTituloPagar& t) {
    PrepararRascunhoTitulo(Rascunho, QStringLiteral("TBCONTAP"));
    const auto codigo = [](qint64 c) { return c > 0 ? QVariant(c) : QVariant(); };
    Rascunho.SetValue(QStringLiteral("PAG_IDPAGAR"), codigo(t.Codigo));
    Rascunho.SetValue(QStringLiteral("PAG_IDFORNECEDOR"), codigo(t.Fornecedor));
    Rascunho.SetValue(QStringLiteral("PAG_IDNATLANCAMENTO"), codigo(t.Natureza));
    Rascunho.SetValue(QStringLiteral("PAG_IDTIPODOCUMENTO"), codigo(t.TipoDocumento));
    Rascunho.SetValue(QStringLiteral("PAG_IDBANCOEMISSAO"), codigo(t.BancoEmissao));
    Rascunho.SetValue(QStringLiteral("PAG_IDBANCOPAGTO"), codigo(t.BancoPagamento));
    Rascunho.SetValue(QStringLiteral("PAG_DTPAGAMENTO"),
                      t.Pagamento.isValid() ? QVariant(t.Pagamento.date()) : QVariant());
    PreencherRascunhoComumTitulo(Rascunho, QStringLiteral("PAG"), t);
}

TTituloPagar AbrirTituloPagar(qint64 Codigo) {
    return AbrirTituloNaTabela(TabelaTitulosPagar(), Codigo);
}

bool DocumentoTituloPagarExiste(int Fornecedor, const QString& Documento, qint64 Codigo) {
    return ConsultaTemLinha(
        QStringLiteral("select first 1 PAG_IDPAGAR from TBCONTAP\r\nwhere PAG_IDFORNECEDOR = "
                       ":Fornecedor and PAG_NUMDOCUMENTO = :Documento and PAG_IDPAGAR <> "
                       ":Codigo"),
        [&](Query& q) {
            q.ParamByName("Fornecedor").SetAsInteger(Fornecedor);
            q.ParamByName("Documento").SetAsString(Documento);
            q.ParamByName("Codigo").SetAsInteger(Codigo);
        });
}

bool CarregarLoteTitulosPagar(platform::db::MemoryTable& Lote, const QString& Condicao,
                              const QVariantMap& Parametros, int Limite, qint64& Marco) {
    return CarregarLoteEmOrdemDeChave(Lote, QStringLiteral("VWCONTAP"),
                                      QStringLiteral("PAG_IDPAGAR"), Condicao, Parametros, Limite,
                                      Marco);
}

void CarregarTitulosPagar(platform::db::MemoryTable& Lista, const QString& Condicao,
                          const QVariantMap& Parametros) {
    CarregarVisaoEmTabela(Lista, QStringLiteral("VWCONTAP"), Condicao, Parametros);
}

void CarregarFornecedoresPagar(platform::db::MemoryTable& Fornecedores) {
    CarregarConsultaEmTabela(
        Fornecedores, QStringLiteral("select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF from "
                                     "TBFORNECEDOR order by FOR_RAZAOSOCIAL"));
}

void CarregarListasTituloPagar(platform::db::MemoryTable* Fornecedores,
                               platform::db::MemoryTable& Naturezas,
                               platform::db::MemoryTable* Documentos,
                               platform::db::MemoryTable* Bancos, bool SomenteDebito) {
    if (Fornecedores)
        CarregarFornecedoresPagar(*Fornecedores);
    CarregarConsultaEmTabela(
        Naturezas,
        QStringLiteral("select NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO_DESPESA from "
                       "TBNATLANCAMENTO") +
            (SomenteDebito
                 ? QStringLiteral(" where NTL_TIPO = 'D' order by NTL_TIPO_DESPESA, NTL_DESCRICAO")
                 : QStringLiteral(" order by NTL_DESCRICAO")));
    CarregarDocumentosEBancos(Documentos, Bancos);
}

}  // namespace finance
