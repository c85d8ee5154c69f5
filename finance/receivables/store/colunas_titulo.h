#pragma once

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/startup/store/definicao_conexao.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <QString>
#include <QVariant>
#include <functional>

#include "platform/db/write_transaction.h"

namespace finance {

// The columns the payable (TBCONTAP, "PAG") and receivable (TBCONTAR, "REC") tables have
// alike, named by the table's prefix; the code, the party and the payment date are each
// table's own.

// The shared columns of a row into the title (null dates and money read as empty and 0).
template <class TTitulo>
void LerColunasTitulo(TTitulo& t, const QString& Prefixo,
                      const std::function<QVariant(const QString&)>& Ler) {
    const auto c = [&](const char* Coluna) { return Ler(Prefixo + QLatin1String(Coluna)); };
    t.Natureza = c("_IDNATLANCAMENTO").toInt();
    t.TipoDocumento = c("_IDTIPODOCUMENTO").toInt();
    t.Parcela = c("_PARCNUMERO").toInt();
    t.Parcelas = c("_PARCQUANTIDADE").toInt();
    t.BancoEmissao = c("_IDBANCOEMISSAO").toInt();
    t.BancoPagamento = c("_IDBANCOPAGTO").toInt();
    t.Situacao = VariantParaTexto(c("_SITUACAO"));
    t.Documento = VariantParaTexto(c("_NUMDOCUMENTO"));
    t.Historico = VariantParaTexto(c("_HISTORICO"));
    t.TipoJuro = VariantParaTexto(c("_TPJURO"));
    t.TaxaJuro = VariantParaTexto(c("_TPTAXAJURO"));
    t.TipoDesconto = VariantParaTexto(c("_TPDESCONTO"));
    t.Emissao = VariantParaData(c("_DTEMISSAO"));
    t.Vencimento = VariantParaData(c("_DTVENCIMENTO"));
    t.VencimentoDesconto = VariantParaData(c("_DTVENCDESCONTO"));
    t.Cadastro = VariantParaData(c("_DTCADASTRO"));
    t.Quitacao = VariantParaData(c("_DTQUITACAO"));
    t.Valor = VariantParaMoeda(c("_VALOR"));
    t.Juro = VariantParaMoeda(c("_VLRJURO"));
    t.Desconto = VariantParaMoeda(c("_VLRDESCONTO"));
}

// The named parameters of the insert and update statements for the shared columns; the
// payment date (Pagamento) is the table's own.
template <class TTitulo>
void PreencherParametrosComunsTitulo(platform::db::Query& q, const TTitulo& t,
                                     const QDateTime& Pagamento) {
    q.ParamByName("Natureza").SetAsInteger(t.Natureza);
    q.ParamByName("TipoDocumento").SetAsInteger(t.TipoDocumento);
    q.ParamByName("Parcela").SetAsInteger(t.Parcela);
    q.ParamByName("Parcelas").SetAsInteger(t.Parcelas);
    q.ParamByName("BancoEmissao").SetAsInteger(t.BancoEmissao);
    q.ParamByName("BancoPagamento").SetAsInteger(t.BancoPagamento);
    q.ParamByName("Documento").SetAsString(t.Documento);
    q.ParamByName("Historico").SetAsString(t.Historico);
    q.ParamByName("TipoJuro").SetAsString(t.TipoJuro);
    q.ParamByName("TaxaJuro").SetAsString(t.TaxaJuro);
    q.ParamByName("TipoDesconto").SetAsString(t.TipoDesconto);
    DefinirDataOuNulo(q, QStringLiteral("Emissao"), t.Emissao);
    DefinirDataOuNulo(q, QStringLiteral("Vencimento"), t.Vencimento);
    q.ParamByName("Valor").SetAsCurrency(t.Valor);
    q.ParamByName("Juro").SetAsCurrency(t.Juro);
    q.ParamByName("Desconto").SetAsCurrency(t.Desconto);
    DefinirDataOuNulo(q, QStringLiteral("VencimentoDesconto"), t.VencimentoDesconto);
    DefinirDataOuNulo(q, QStringLiteral("Pagamento"), Pagamento);
}

// The shared columns of the draft the editor tab writes into: texts as they are, dates of
// issue, due and discount as days, registration and settlement as moments, money as money.
template <class TTitulo>
void PreencherRascunhoComumTitulo(platform::db::MemoryTable& Rascunho, const QString& Prefixo,
                                  const TTitulo& t) {
    const auto valor = [&](const char* Coluna, const QVariant& v) {
        Rascunho.SetValue(Prefixo + QLatin1String(Coluna), v);
    };
    const auto dia = [](const QDateTime& d) {
        return d.isValid() ? QVariant(d.date()) : QVariant();
    };
    const auto momento = [](const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    valor("_PARCNUMERO", t.Parcela);
    valor("_PARCQUANTIDADE", t.Parcelas);
    valor("_SITUACAO", t.Situacao);
    valor("_NUMDOCUMENTO", t.Documento);
    valor("_HISTORICO", t.Historico);
    valor("_TPJURO", t.TipoJuro);
    valor("_TPTAXAJURO", t.TaxaJuro);
    valor("_TPDESCONTO", t.TipoDesconto);
    valor("_DTEMISSAO", dia(t.Emissao));
    valor("_DTVENCIMENTO", dia(t.Vencimento));
    valor("_DTVENCDESCONTO", dia(t.VencimentoDesconto));
    valor("_DTCADASTRO", momento(t.Cadastro));
    valor("_DTQUITACAO", momento(t.Quitacao));
    valor("_VALOR", QVariant::fromValue(t.Valor));
    valor("_VLRJURO", QVariant::fromValue(t.Juro));
    valor("_VLRDESCONTO", QVariant::fromValue(t.Desconto));
}

inline const QString kMsgReleituraDivergiu =
    QString::fromUtf8("A releitura do título divergiu do rascunho.");

// A title table's writes: the key column, the locked re-read on :Codigo, the insert
// (returning the key), the update and the removal on :Codigo, the title's parameters, its
// reading and comparison, and how the row read back confirms a removal.
template <class TTitulo>
struct TTabelaGravacaoTitulo {
    QString Chave;
    QString Selecao;
    QString Insercao;
    QString Alteracao;
    QString Remocao;
    void (*Preencher)(platform::db::Query& Consulta, const TTitulo& Titulo) = nullptr;
    TTitulo (*Ler)(const platform::db::Query& Linha) = nullptr;
    bool (*Iguais)(const TTitulo& A, const TTitulo& B) = nullptr;
    QString (*RemocaoConfere)(const platform::db::Query& Linha) = nullptr;
};

// One write of the title in the table through GravarTituloNumaTransacao: an insert binds
// the registration moment and Usuario and takes the new code into Dados; an edit binds
// Usuario and the code; the row read back equals Dados ("A releitura do título divergiu do
// rascunho." otherwise) or confirms the removal.
template <class TTitulo>
framework::TConfirmacaoCadastro GravarTituloNaTabela(
    const TTabelaGravacaoTitulo<TTitulo>& Tabela, const QString& Definicao, const QString& Usuario,
    framework::TAcaoCadastroSimples Acao, const TTitulo& Original, TTitulo& Dados,
    const std::function<void(platform::db::WriteTransaction&)>& Confirmar, QString& Mensagem) {
    using framework::TAcaoCadastroSimples;
    TPassosGravacaoTitulo passos;
    passos.SelecaoPorCodigo = Tabela.Selecao;
    passos.OriginalConfere = [&](const platform::db::Query& q) {
        return Tabela.Iguais(Tabela.Ler(q), Original);
    };
    passos.Escrever = [&](platform::db::Query& q) -> qint64 {
        switch (Acao) {
            case TAcaoCadastroSimples::csIncluir:
                q.SetSQL(Tabela.Insercao);
                Tabela.Preencher(q, Dados);
                q.ParamByName("Cadastro").SetAsDateTime(Dados.Cadastro);
                q.ParamByName("Usuario").SetAsString(Usuario);
                Dados.Codigo = InserirTituloRetornandoCodigo(q, Tabela.Chave);
                break;
            case TAcaoCadastroSimples::csEditar:
                q.SetSQL(Tabela.Alteracao);
                Tabela.Preencher(q, Dados);
                q.ParamByName("Usuario").SetAsString(Usuario);
                q.ParamByName("Codigo").SetAsInteger(Dados.Codigo);
                ExecutarNumTitulo(q);
                break;
            case TAcaoCadastroSimples::csExcluir:
                q.SetSQL(Tabela.Remocao);
                q.ParamByName("Codigo").SetAsInteger(Dados.Codigo);
                ExecutarNumTitulo(q);
                break;
        }
        return Dados.Codigo;
    };
    passos.ReleituraConfere = [&](const platform::db::Query& q) {
        if (Acao == TAcaoCadastroSimples::csExcluir)
            return Tabela.RemocaoConfere(q);
        return !q.Eof() && Tabela.Iguais(Tabela.Ler(q), Dados) ? QString() : kMsgReleituraDivergiu;
    };
    return GravarTituloNumaTransacao(Definicao, Acao, Original.Codigo, passos, Confirmar, Mensagem);
}

// The title of the code (DbError "O título não foi encontrado." when there is none).
template <class TTitulo>
TTitulo AbrirTituloNaTabela(const TTabelaGravacaoTitulo<TTitulo>& Tabela, qint64 Codigo) {
    TTitulo t;
    AbrirTituloPorCodigo(Tabela.Selecao, Codigo,
                         [&](const platform::db::Query& q) { t = Tabela.Ler(q); });
    return t;
}

// Inserts, edits and removes the titles of a table, one transaction each: the stored row
// re-read with lock and compared with the version the edit started from, exactly one row
// written, the row read back and compared before the commit; a failed commit is
// indeterminate. Usuario signs the insert and the edit; Definicao names the connection
// (empty: the default one).
template <class TTitulo>
class TRepositorioTabelaTitulos : public framework::IRepositorioGravacaoCadastro<TTitulo> {
public:
    TRepositorioTabelaTitulos(const TTabelaGravacaoTitulo<TTitulo>& Tabela, const QString& Usuario,
                              const QString& Definicao)
        : FTabela(Tabela), FUsuario(Usuario), FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}
    framework::TConfirmacaoCadastro Gravar(framework::TAcaoCadastroSimples Acao,
                                           const TTitulo& Original, TTitulo& Dados,
                                           QString& Mensagem) override {
        return GravarTituloNaTabela(
            FTabela, FDefinicao, FUsuario, Acao, Original, Dados,
            [this](platform::db::WriteTransaction& t) { Confirmar(t); }, Mensagem);
    }

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    const TTabelaGravacaoTitulo<TTitulo>& FTabela;
    QString FUsuario;
    QString FDefinicao;
};

}  // namespace finance
