/*
 * Loads a stored order and its details from the database into one record, driven by column lists.
 * A list pairs column names with record members; Selecao turns it into select text while the
 * constants are initialised, and LerLinha walks the same list to fill a record, so what is
 * selected and what is read stay in step. The overload taking a connection reads the head first,
 * then the details one after another through a single query, and hands the result over at the end.
 * The overload taking a definition wraps that in its own transaction and rolls back on failure.
 */
#include "serviceorders/general/store/leitura_os_geral_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/store/campos_os_geral.h"
#include "serviceorders/general/store/data_hora_firebird.h"

#include <cstring>

namespace serviceorders {

using platform::db::Query;

namespace {

// A column of a read and the record field it fills, in order; a date-time or time column comes
// as exact text. A name with a table prefix ("C.DESCRICAO") is read under the part after it.
template <class T>
struct Coluna {
    const char* nome;
    // The kind of member pointer held here decides how the column is selected: a TDateTime member
    // gets the date-time wrapping in Selecao.
    MembroOSGeral<T> membro;
    // Needed as a flag because Linha returns both kinds as TDateTime, so the type alone cannot
    // tell them apart.
    bool hora = false;  // a time of day rather than a date-time

    const char* Alias() const {
        // The result points into nome itself: "C.DESCRICAO" gives "DESCRICAO", and a name without
        // a dot is returned whole.
        const char* ponto = std::strchr(nome, '.');
        return ponto ? ponto + 1 : nome;
    }
};

// An initializer_list does not own its elements. The constants below are initialised straight from
// braces, which keeps their arrays alive as long as they are; a braced list returned from a
// function would dangle.
template <class T>
using Colunas = std::initializer_list<Coluna<T>>;

// With the prefix "O.", DT_ENTRADA becomes O.DT_ENTRADA inside the LeituraDataHora expression,
// followed by "as DT_ENTRADA". The alias matters because Linha finds fields by name and a wrapped
// expression would not keep the column's own.
template <class T>
QString Selecao(Colunas<T> colunas, const char* resto, const QString& prefixo = {}) {
    QStringList partes;
    for (const Coluna<T>& c : colunas) {
        const QString nome = QString::fromLatin1(c.nome);
        // A name that already carries a table keeps it, so C.DESCRICAO does not turn into
        // O.C.DESCRICAO.
        const QString coluna = nome.contains(QChar('.')) ? nome : prefixo + nome;
        const QString alias = QString::fromLatin1(c.Alias());
        // The flag is tested before the member type so that a time column never gets the date-time
        // wrapping.
        if (c.hora)
            partes << LeituraHora(coluna) + QStringLiteral(" as ") + alias;
        else if (std::holds_alternative<TDateTime T::*>(c.membro))
            partes << LeituraDataHora(coluna) + QStringLiteral(" as ") + alias;
        else
            partes << coluna;
    }
    // No space is added before resto, so the text passed in must begin with one.
    return QStringLiteral("select ") + partes.join(QStringLiteral(", ")) +
           QString::fromLatin1(resto);
}

// A row of the query as the record's field types.
class Linha {
public:
    // Keeps a reference, not a copy: one Linha follows the query's cursor from row to row and must
    // not outlive the query.
    explicit Linha(const Query& q) : q_(q) {}
    int Inteiro(const char* c) const { return q_.FieldByName(QString::fromLatin1(c)).AsInteger(); }
    qint64 Inteiro64(const char* c) const {
        return q_.FieldByName(QString::fromLatin1(c)).AsLargeInt();
    }
    QString Texto(const char* c) const { return q_.FieldByName(QString::fromLatin1(c)).AsString(); }
    Currency Moeda(const char* c) const {
        return q_.FieldByName(QString::fromLatin1(c)).AsCurrency();
    }
    // Counterpart of LeituraDataHora in Selecao: the text produced there is converted back here,
    // so the two must agree.
    TDateTime DataHora(const char* c) const {
        return DataHoraDoCampo(q_.FieldByName(QString::fromLatin1(c)));
    }
    TDateTime Hora(const char* c) const {
        return HoraDoCampo(q_.FieldByName(QString::fromLatin1(c)));
    }

private:
    const Query& q_;
};

// Fields are looked up by alias, so the order of the list does not affect what lands in which
// member.
template <class T>
void LerLinha(const Linha& l, Colunas<T> colunas, T& r) {
    for (const Coluna<T>& c : colunas)
        LerMembroOSGeral(l, c.Alias(), c.membro, c.hora, r);
}

// Rows gather in a local list and destino is replaced only after the last one, so a failure
// halfway leaves it as it was. The code is bound to the :ORDEM parameter.
template <class T>
void LerDetalhes(Query& q, const QString& sql, Colunas<T> colunas, int codigo, QList<T>& destino) {
    q.Close();
    QList<T> lidos;
    try {
        q.Open(sql, {codigo});
        const Linha linha(q);
        while (!q.Eof()) {
            // A fresh record for each row keeps values of the previous row from carrying over.
            T r;
            LerLinha(linha, colunas, r);
            lidos.append(r);
            q.Next();
        }
    } catch (...) {
        // The query is shared by the detail reads, so it is closed on the failure path too before
        // the error goes on.
        q.Close();
        throw;
    }
    q.Close();
    destino = lidos;
}

using O = TRascunhoOSGeral;
// Adding an entry here both selects the column and fills the member. The list must stay above
// kCabecalho, since constants of one source file are initialised in the order they appear.
const Colunas<O> kColunasCabecalho = {{"ID_OSGERAL", &O::Codigo},
                                      {"ID_CLIENTE", &O::Cliente},
                                      {"ID_USUARIO", &O::Atendente},
                                      {"ID_TECNICO", &O::Tecnico},
                                      {"ID_PARCELAMENTO", &O::Condicao},
                                      {"SITUACAO", &O::Situacao},
                                      {"APRAZO", &O::APrazo},
                                      {"OBSERVACAO", &O::Observacao},
                                      {"DT_CADASTRO", &O::Cadastro},
                                      {"DT_ENTRADA", &O::Entrada},
                                      {"DT_FECHAMENTO", &O::Fechamento},
                                      {"DT_ENTREGA", &O::Entrega},
                                      {"DT_CANCELAMENTO", &O::Cancelamento},
                                      {"ID_USUARIO_CANCELAMENTO", &O::UsuarioCancelamento}};
const QString kCabecalho = Selecao(kColunasCabecalho, " from TB_OSGERAL where ID_OSGERAL = :ORDEM");

using P = TProdutoOSGeral;
const Colunas<P> kColunasProdutos = {
    {"ID_PRODUTO", &P::Codigo},          {"ID_UNIDADE", &P::Unidade},
    {"ID_USUARIO", &P::Usuario},         {"QUANTIDADE", &P::Quantidade},
    {"VL_UNITARIO", &P::ValorUnitario},  {"VL_TOTAL", &P::Total},
    {"TIPO_DESCONTO", &P::TipoDesconto}, {"TAXA_DESCONTO", &P::TaxaDesconto},
    {"VL_DESCONTO", &P::Desconto}};
const QString kProdutos = Selecao(
    kColunasProdutos, " from TB_OSGERAL_ITEM where ID_OSGERAL = :ORDEM order by ID_PRODUTO");

using S = TServicoOSGeral;
const Colunas<S> kColunasServicos = {
    {"ID_PRODUTO", &S::Codigo},     {"ID_UNIDADE", &S::Unidade},        {"ID_USUARIO", &S::Usuario},
    {"QUANTIDADE", &S::Quantidade}, {"VL_UNITARIO", &S::ValorUnitario}, {"VL_TOTAL", &S::Total}};
// The code of a service is stored in ID_PRODUTO, as for products, and also gives the row order.
const QString kServicos = Selecao(
    kColunasServicos, " from TB_OSGERAL_SERVICO where ID_OSGERAL = :ORDEM order by ID_PRODUTO");

using B = TObjetoOSGeral;
// Only the description comes from the register table C; the other columns take the "O." prefix,
// without which ID_CLIENTE_OBJETO would be ambiguous in the join.
const Colunas<B> kColunasObjetos = {{"ID_CLIENTE_OBJETO", &B::Codigo},
                                    {"ID_USUARIO_ENTREGA", &B::UsuarioEntrega},
                                    {"C.DESCRICAO", &B::Descricao},
                                    {"PROBLEMA", &B::Problema},
                                    {"OBSERVACAO", &B::Observacao},
                                    {"OBSERVACAO_ENTREGA", &B::ObservacaoEntrega},
                                    {"DT_GARANTIA", &B::Garantia},
                                    {"DT_REVISAO", &B::Revisao},
                                    {"DT_ENTREGA", &B::Entrega},
                                    {"DT_ENTRADA", &B::Entrada},
                                    {"DT_PREVISAO_ENTREGA", &B::PrevisaoEntrega}};
// The left join keeps an object of the order whose register row was deleted; it then comes with an
// empty description. An inner join would drop the object.
const QString kObjetos =
    Selecao(kColunasObjetos,
            " from TB_OSGERAL_OBJETO O left join TB_CLIENTE_OBJETO C on "
            "C.ID_CLIENTE_OBJETO = O.ID_CLIENTE_OBJETO where O.ID_OSGERAL = :ORDEM "
            "order by O.ID_CLIENTE_OBJETO",
            QStringLiteral("O."));

using D = TDuplicataOSGeral;
const Colunas<D> kColunasDuplicatas = {{"ID_DUPLICATA", &D::Codigo},
                                       {"ID_PARCELAMENTO", &D::Condicao},
                                       {"ID_USUARIO", &D::Usuario},
                                       {"NUMERO_DOCUMENTO", &D::Numero},
                                       {"AVISTA", &D::AVista},
                                       {"SITUACAO", &D::Situacao},
                                       {"AGRUPA", &D::Agrupa},
                                       {"DT_VENCIMENTO", &D::Vencimento},
                                       {"DT_LIQUIDACAO", &D::Liquidacao},
                                       {"VALOR", &D::Valor},
                                       {"VALOR_BASE_COMISSAO", &D::BaseComissao},
                                       {"ID_RECEBER", &D::Titulo}};
const QString kDuplicatas =
    Selecao(kColunasDuplicatas,
            " from TB_OSGERAL_COBRANCA where ID_OSGERAL = :ORDEM order by ID_DUPLICATA");

using C = TCartaoOSGeral;
// Issue date and issue time are separate columns, and HR_EMISSAO is the one entry that sets the
// time flag.
const Colunas<C> kColunasCartoes = {{"ID_PARCELA", &C::Codigo},
                                    {"ID_CARTAO", &C::Cartao},
                                    {"DT_EMISSAO", &C::Emissao},
                                    {"HR_EMISSAO", &C::Hora, true},
                                    {"DT_VENCIMENTO", &C::Vencimento},
                                    {"NU_NSU", &C::NSU},
                                    {"NU_AUTORIZACAO", &C::Autorizacao},
                                    {"VL_PARCELA", &C::Valor},
                                    {"VL_BASE_COMISSAO", &C::BaseComissao},
                                    {"ID_CARTAOCONTROLE", &C::Controle}};
const QString kCartoes = Selecao(
    kColunasCartoes, " from TB_OSGERAL_CARTAO where ID_OSGERAL = :ORDEM order by ID_PARCELA");

using Q = TChequeOSGeral;
const Colunas<Q> kColunasCheques = {{"ID_PARCELA", &Q::Codigo},
                                    {"CHR_IDBANCO", &Q::Banco},
                                    {"CHR_AGENCIA", &Q::Agencia},
                                    {"CHR_CONTA", &Q::Conta},
                                    {"CHR_NUMCHEQUE", &Q::Numero},
                                    {"CHR_DTVENCIMENTO", &Q::Vencimento},
                                    {"CHR_VALOR", &Q::Valor},
                                    {"CHR_OBSERVACAO", &Q::Observacao},
                                    {"CHR_IDCHEQUEREC", &Q::Recebimento}};
const QString kCheques = Selecao(
    kColunasCheques, " from TB_OSGERAL_CHEQUE where ID_OSGERAL = :ORDEM order by ID_PARCELA");

using L = TDeslocamentoOSGeral;
// No key column is read for a travel leg; its start orders the rows.
const Colunas<L> kColunasDeslocamentos = {{"DT_INICIO", &L::Inicio},
                                          {"DT_FIM", &L::Fim},
                                          {"KM_INICIO", &L::KmInicio},
                                          {"KM_FIM", &L::KmFim},
                                          {"CAR_PLACA", &L::Placa}};
const QString kDeslocamentos =
    Selecao(kColunasDeslocamentos,
            " from TB_OSGERAL_DESLOCAMENTO where ID_OSGERAL = :ORDEM order by DT_INICIO");

void LerCabecalho(Query& q, int codigo, TRascunhoOSGeral& ordem) {
    q.Open(kCabecalho, {codigo});
    if (q.Eof()) {
        // Closed before the throw so that the query is not left open on an empty result.
        q.Close();
        throw platform::db::DbError(kOrdemNaoEncontrada);
    }
    // Starts from an empty record, so detail lists left in the one passed in do not survive.
    ordem = TRascunhoOSGeral();
    LerLinha(Linha(q), kColunasCabecalho, ordem);
    q.Close();
}

}  // namespace

void LerOSGeral(platform::db::Connection& Conexao, int Codigo, TRascunhoOSGeral& Ordem) {
    Query q(Conexao);
    // Filled in place of Ordem, which is assigned only after the head and the seven detail reads
    // have succeeded.
    TRascunhoOSGeral lida;
    LerCabecalho(q, Codigo, lida);
    LerDetalhes(q, kProdutos, kColunasProdutos, Codigo, lida.Produtos);
    LerDetalhes(q, kServicos, kColunasServicos, Codigo, lida.Servicos);
    LerDetalhes(q, kObjetos, kColunasObjetos, Codigo, lida.Objetos);
    LerDetalhes(q, kDuplicatas, kColunasDuplicatas, Codigo, lida.Duplicatas);
    LerDetalhes(q, kCartoes, kColunasCartoes, Codigo, lida.Cartoes);
    LerDetalhes(q, kCheques, kColunasCheques, Codigo, lida.Cheques);
    LerDetalhes(q, kDeslocamentos, kColunasDeslocamentos, Codigo, lida.Deslocamentos);
    Ordem = lida;
}

void LerOSGeral(const QString& Definicao, int Codigo, TRascunhoOSGeral& Ordem) {
    if (Codigo < 1)
        throw framework::EArgumentException(kInformeCodigoOrdem);
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::TransactionOptions opcoes;
    // The order is gathered by eight separate selects. A snapshot shows them the same committed
    // state, even if another transaction changes the order between two of them.
    opcoes.isolation = platform::db::Isolation::Snapshot;
    opcoes.readOnly = true;
    try {
        conexao->StartTransaction(opcoes);
        LerOSGeral(*conexao, Codigo, Ordem);
        conexao->Commit();
    } catch (...) {
        try {
            // StartTransaction is inside the try block and may itself fail, in which case there is
            // nothing to roll back.
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The read's own failure is what is reported.
        }
        // The inner handler has ended by now, so this rethrows the original error and not one
        // raised by the rollback.
        throw;
    }
    // Reached only on success; after an error the unique_ptr disposes of the connection.
    conexao->Close();
}

}  // namespace serviceorders
