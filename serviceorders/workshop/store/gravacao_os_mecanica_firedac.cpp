/*
 * Reads, includes, edits and deletes workshop orders, each stored as a header row, a vehicle row
 * and lines in one table per category. Incluir and Editar do their work in a callback run by
 * GravarOSGeral, so their checks and writes share one transaction; a second callback turns a lost
 * commit answer into an exception of its own. Editar relies on LerOSMecanica to lock the header
 * and compare the stored order with the one the user opened. The writes of both go mostly through
 * Executar1, which treats anything but one affected row as an error.
 */
#include "serviceorders/workshop/store/gravacao_os_mecanica_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/store/data_hora_firebird.h"
#include "serviceorders/general/store/transacao_os_geral.h"

#include <QSet>

namespace serviceorders {

namespace msg = mensagens_os_mecanica;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;

namespace {

// Keeps the Currency type inside the QVariant, so quantities and prices are not turned into
// floating point on their way to the parameters.
QVariant Moeda(Currency v) {
    return QVariant::fromValue(v);
}

// Tells whether the same section of the reference already holds an equal line. A line moved to
// another section, or changed in what MesmoItemOSMecanica compares, counts as new.
bool NaReferencia(const TRascunhoOSMecanica& referencia, TCategoriaItemOSMecanica c,
                  const TItemOSMecanica& linha) {
    for (const TItemOSMecanica& r : referencia.Secao(c)) {
        if (MesmoItemOSMecanica(r, linha))
            return true;
    }
    return false;
}

// Only the goods sections, and only own goods, carry stock; the amount asked is the exact
// quantity.
void ConferirEstoque(Query& q, const TRascunhoOSMecanica& dados,
                     const TRascunhoOSMecanica& referencia) {
    q.Close();
    q.Open(QStringLiteral("select EMP_VENDESEMESTOQUE from TBEMPRESA where EMP_IDEMPRESA = 1"));
    const QString vende = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    // Only an explicit 'N' turns the check on; a missing company row or an empty value lets the
    // order through.
    if (vende != QStringLiteral("N"))
        return;
    for (TCategoriaItemOSMecanica c : kCategoriasOSMecanica) {
        if (!CategoriaMercadoria(c))
            continue;
        for (const TItemOSMecanica& linha : dados.Secao(c)) {
            // Lines unchanged from the reference are not checked again, so an order can still be
            // edited after the stock of its old lines has run down. A changed line is checked for
            // its whole new quantity, not for the difference.
            if (NaReferencia(referencia, c, linha))
                continue;
            // The balance is entries minus exits and comes back null when either is null, which is
            // handled below as no balance at all.
            q.Open(QStringLiteral("select coalesce(PROD_TERCEIROS, 'N'), PROD_QTENTRADAS - "
                                  "PROD_QTSAIDAS from TBPRODUTO where PROD_IDPRODUTO = ?"),
                   {linha.Produto});
            const bool existe = !q.Eof();
            const bool terceiro = q.Fields(0).AsString().trimmed() != QStringLiteral("N");
            const bool semSaldo = q.Fields(1).IsNull();
            const Currency saldo = semSaldo ? Currency() : q.Fields(1).AsCurrency();
            q.Close();
            // Third-party goods leave before the balance is looked at, so a null or zero balance
            // does not block them.
            if (existe && terceiro)
                continue;
            // An unknown product, a null balance and a short one give the same refusal. A balance
            // equal to the quantity passes: 3 asked of 3 is accepted, 3 asked of 2.5 is not.
            if (!existe || semSaldo || saldo < linha.Quantidade)
                throw DbError(msg::kSemSaldo.arg(linha.Produto));
        }
    }
}

// Works on one section at a time. The same product may appear in two sections, because each
// section has its own table.
void ConferirDuplicados(const QList<TItemOSMecanica>& linhas) {
    QSet<int> vistos;
    for (const TItemOSMecanica& l : linhas) {
        if (vistos.contains(l.Produto))
            throw DbError(msg::kItemDuplicado);
        vistos.insert(l.Produto);
    }
}

// Values in the order of the placeholders in both the insert and the update of the header; a
// column moved in one statement must move here and in the other. A mechanic below 1 means none and
// is stored as null.
QVariantList ValoresCabecalho(const TRascunhoOSMecanica& d) {
    return {d.Requisicao,
            d.Cliente,
            d.Mecanico >= 1 ? QVariant(d.Mecanico) : QVariant(),
            ValorDataHora(d.Entrada),
            ValorDataHora(d.Cadastro),
            ValorDataHora(d.Entrega),
            ValorDataHora(d.Fechamento),
            d.Observacao};
}

// One placeholder expression for each of the four dates. A single arg call replaces every %1, so
// the four stay identical.
QString ParametrosDatas() {
    const QString p = ParametroDataHoraSQL(QStringLiteral("?"));
    return QStringLiteral("%1, %1, %1, %1").arg(p);
}

// Runs a statement that must touch exactly one row and throws the caller's message otherwise. Zero
// rows usually means that the target is gone or no longer meets the where clause, and the
// exception keeps the transaction from being committed.
void Executar1(Query& q, const QString& sql, const QVariantList& valores, const QString& erro) {
    q.Close();
    q.SetSQL(sql);
    q.SetParamValues(valores);
    q.ExecSQL();
    if (q.RowsAffected() != 1)
        throw DbError(erro);
}

}  // namespace

// Builds the whole order from the header, the vehicle and the section tables, and throws when the
// header is missing. With Travar the header row stays locked until the transaction ends, so the
// caller needs an open transaction for the lock to be of use; the vehicle and the lines are read
// without a lock.
TRascunhoOSMecanica LerOSMecanica(Query& Consulta, int Numero, bool Travar) {
    Query& q = Consulta;
    q.Close();
    // The date expressions are aliased to the names of their columns, so the fields can be fetched
    // by name below.
    q.Open(QStringLiteral("select ID_ORDEMSERVICO, FL_SITUACAO, ID_CLIENTE, ID_MECANICO, "
                          "REQUISICAO, OBSERVACAO, %1 as DT_ENTRADA, %2 as DT_CADASTRO, %3 as "
                          "DT_ENTREGA, %4 as DT_FECHAMENTO from TB_ORDEMSERVICO where "
                          "ID_ORDEMSERVICO = ?")
                   .arg(LeituraDataHora(QStringLiteral("DT_ENTRADA")),
                        LeituraDataHora(QStringLiteral("DT_CADASTRO")),
                        LeituraDataHora(QStringLiteral("DT_ENTREGA")),
                        LeituraDataHora(QStringLiteral("DT_FECHAMENTO"))) +
               (Travar ? QStringLiteral(" with lock") : QString()),
           {Numero});
    if (q.Eof()) {
        q.Close();
        throw DbError(msg::kNaoEncontrada);
    }
    TRascunhoOSMecanica o;
    o.Codigo = Numero;
    o.Situacao = q.FieldByName(QStringLiteral("FL_SITUACAO")).AsString();
    o.Cliente = q.FieldByName(QStringLiteral("ID_CLIENTE")).AsInteger();
    o.Mecanico = q.FieldByName(QStringLiteral("ID_MECANICO")).AsInteger();
    o.Requisicao = q.FieldByName(QStringLiteral("REQUISICAO")).AsString();
    o.Observacao = q.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    o.Entrada = DataHoraDoCampo(q.FieldByName(QStringLiteral("DT_ENTRADA")));
    o.Cadastro = DataHoraDoCampo(q.FieldByName(QStringLiteral("DT_CADASTRO")));
    o.Entrega = DataHoraDoCampo(q.FieldByName(QStringLiteral("DT_ENTREGA")));
    o.Fechamento = DataHoraDoCampo(q.FieldByName(QStringLiteral("DT_FECHAMENTO")));
    q.Close();
    q.Open(QStringLiteral("select PLACA, QUILOMETRAGEM, COMBUSTIVEL from TB_OS_CARRO where "
                          "ID_ORDEMSERVICO = ?"),
           {Numero});
    o.Veiculo.Placa = q.Fields(0).AsString();
    o.Veiculo.Quilometragem = q.Fields(1).AsInteger();
    o.Veiculo.Combustivel = q.Fields(2).AsInteger();
    q.Close();
    // The table name has to be put into the text, since a parameter can only carry a value.
    // Sorting by product gives the lines a fixed order from one reading to the next.
    for (TCategoriaItemOSMecanica c : kCategoriasOSMecanica) {
        q.Open(QStringLiteral("select ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO from %1 "
                              "where ID_ORDEMSERVICO = ? order by ID_PRODUTO")
                   .arg(TabelaCategoriaOSMecanica(c)),
               {Numero});
        for (; !q.Eof(); q.Next()) {
            TItemOSMecanica i;
            i.Produto = q.Fields(0).AsInteger();
            i.Unidade = q.Fields(1).AsString();
            i.Quantidade = q.Fields(2).AsCurrency();
            i.ValorUnitario = q.Fields(3).AsCurrency();
            o.Secao(c).append(i);
        }
        q.Close();
    }
    return o;
}

TRascunhoOSMecanica CarregarOSMecanica(const QString& Definicao, int Numero) {
    std::unique_ptr<Connection> c = framework::CriarConexaoFireDAC(Definicao);
    TRascunhoOSMecanica o;
    {
        Query q(*c);
        o = LerOSMecanica(q, Numero, false);
    }
    c->Close();
    return o;
}

TRepositorioInclusaoOSMecanicaFireDAC::TRepositorioInclusaoOSMecanicaFireDAC(
    const QString& Definicao)
    : FDefinicao(Definicao) {}

int TRepositorioInclusaoOSMecanicaFireDAC::Incluir(const TRascunhoOSMecanica& Dados,
                                                   bool SupervisorConfirmado) {
    // Filled inside the callback and returned only after GravarOSGeral comes back, so a failed or
    // unconfirmed inclusion yields an exception and no number.
    int codigo = 0;
    GravarOSGeral(
        FDefinicao, {},
        [&](Connection& c) {
            Query q(c);
            ConferirClienteOSGeral(c, Dados.Cliente, SupervisorConfirmado);
            // The empty reference makes the stock check cover all the own goods of the new order.
            ConferirEstoque(q, Dados, TRascunhoOSMecanica());
            // The key would refuse a repeated product with a raw error.
            for (TCategoriaItemOSMecanica s : kCategoriasOSMecanica)
                ConferirDuplicados(Dados.Secao(s));
            // The number is computed by the insert itself as the highest plus one: 8 after 7, or 1
            // in an empty table. The returning clause hands it back for the vehicle and item rows,
            // which therefore have to come later.
            q.Open(QStringLiteral("insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, "
                                  "REQUISICAO, ID_CLIENTE, ID_MECANICO, DT_ENTRADA, DT_CADASTRO, "
                                  "DT_ENTREGA, DT_FECHAMENTO, OBSERVACAO) values ((select "
                                  "coalesce(max(ID_ORDEMSERVICO), 0) + 1 from TB_ORDEMSERVICO), "
                                  "'A', ?, ?, ?, %1, ?) returning ID_ORDEMSERVICO")
                       .arg(ParametrosDatas()),
                   ValoresCabecalho(Dados));
            codigo = q.Eof() ? 0 : q.Fields(0).AsInteger();
            q.Close();
            if (codigo <= 0)
                throw DbError(msg::kSemCodigo);
            Executar1(q,
                      QStringLiteral("insert into TB_OS_CARRO (ID_ORDEMSERVICO, PLACA, "
                                     "QUILOMETRAGEM, COMBUSTIVEL) values (?, ?, ?, ?)"),
                      {codigo, Dados.Veiculo.Placa, Dados.Veiculo.Quilometragem,
                       Dados.Veiculo.Combustivel},
                      msg::kVeiculoNaoVinculado);
            for (TCategoriaItemOSMecanica s : kCategoriasOSMecanica) {
                for (const TItemOSMecanica& i : Dados.Secao(s))
                    Executar1(
                        q,
                        QStringLiteral("insert into %1 (ID_ORDEMSERVICO, ID_PRODUTO, "
                                       "ID_UNIDADE, QUANTIDADE, VL_UNITARIO) values (?, ?, "
                                       "?, ?, ?)")
                            .arg(TabelaCategoriaOSMecanica(s)),
                        {codigo, i.Produto, i.Unidade, Moeda(i.Quantidade), Moeda(i.ValorUnitario)},
                        msg::kItemNaoGravado);
            }
        },
        [](const QString& erro) {
            throw EInclusaoOSMecanicaIndeterminada(msg::kInclusaoIndeterminada.arg(erro));
        });
    return codigo;
}

void TRepositorioInclusaoOSMecanicaFireDAC::Editar(const TRascunhoOSMecanica& Original,
                                                   const TRascunhoOSMecanica& Dados,
                                                   bool SupervisorConfirmado) {
    GravarOSGeral(
        FDefinicao, {},
        [&](Connection& c) {
            Query q(c);
            // The header is locked before the comparison. Compared first and locked later, the
            // order could change in between and that change would be overwritten.
            const TRascunhoOSMecanica atual = LerOSMecanica(q, Original.Codigo, true);
            if (!MesmaOSMecanica(Original, atual))
                throw DbError(msg::kMudou);
            ConferirClienteOSGeral(c, Dados.Cliente, SupervisorConfirmado);
            // The original serves as the reference, so only added or changed goods need stock.
            ConferirEstoque(q, Dados, Original);
            QVariantList cab = ValoresCabecalho(Dados);
            // The number goes last because its placeholder follows the header values, in the where
            // clause.
            cab << Original.Codigo;
            // The condition on FL_SITUACAO is what refuses an order that is no longer open: no row
            // matches and Executar1 throws kNaoAberta.
            Executar1(q,
                      QStringLiteral("update TB_ORDEMSERVICO set REQUISICAO = ?, ID_CLIENTE = ?, "
                                     "ID_MECANICO = ?, DT_ENTRADA = %1, DT_CADASTRO = %1, "
                                     "DT_ENTREGA = %1, DT_FECHAMENTO = %1, OBSERVACAO = ? where "
                                     "ID_ORDEMSERVICO = ? and FL_SITUACAO = 'A'")
                          .arg(ParametroDataHoraSQL(QStringLiteral("?"))),
                      cab, msg::kNaoAberta);
            // Creates the vehicle row if the order has none, and otherwise replaces its values.
            Executar1(q,
                      QStringLiteral("update or insert into TB_OS_CARRO (ID_ORDEMSERVICO, PLACA, "
                                     "QUILOMETRAGEM, COMBUSTIVEL) values (?, ?, ?, ?) matching "
                                     "(ID_ORDEMSERVICO)"),
                      {Original.Codigo, Dados.Veiculo.Placa, Dados.Veiculo.Quilometragem,
                       Dados.Veiculo.Combustivel},
                      msg::kVeiculoNaoAtualizado);
            for (TCategoriaItemOSMecanica s : kCategoriasOSMecanica) {
                const QString tabela = TabelaCategoriaOSMecanica(s);
                // A repeated product would raise no error in the statement below: the later line
                // would simply overwrite the earlier one, 2 then 3 leaving 3.
                ConferirDuplicados(Dados.Secao(s));
                QSet<int> novos;
                for (const TItemOSMecanica& i : Dados.Secao(s))
                    novos.insert(i.Produto);
                // Removes only products absent from the new section; the rest are updated in place
                // or inserted. With 10 and 11 stored and 11 and 12 wanted, 10 is deleted, 11
                // updated and 12 inserted.
                for (const TItemOSMecanica& i : Original.Secao(s)) {
                    if (!novos.contains(i.Produto))
                        Executar1(q,
                                  QStringLiteral("delete from %1 where ID_ORDEMSERVICO = ? and "
                                                 "ID_PRODUTO = ?")
                                      .arg(tabela),
                                  {Original.Codigo, i.Produto}, msg::kItemRemovidoAlterado);
                }
                for (const TItemOSMecanica& i : Dados.Secao(s))
                    Executar1(q,
                              QStringLiteral("update or insert into %1 (ID_ORDEMSERVICO, "
                                             "ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO) "
                                             "values (?, ?, ?, ?, ?) matching (ID_ORDEMSERVICO, "
                                             "ID_PRODUTO)")
                                  .arg(tabela),
                              {Original.Codigo, i.Produto, i.Unidade, Moeda(i.Quantidade),
                               Moeda(i.ValorUnitario)},
                              msg::kItemNaoAtualizado);
            }
        },
        [](const QString& erro) {
            throw EInclusaoOSMecanicaIndeterminada(msg::kEdicaoIndeterminada.arg(erro));
        });
}

// Deletes the header row only, in a single statement outside GravarOSGeral. The count is kept
// outside the try block so that the query is destroyed before the connection closes, on success
// and on failure alike.
void ExcluirOSMecanica(const QString& Definicao, int Numero) {
    std::unique_ptr<Connection> c = framework::CriarConexaoTransacional(Definicao);
    int linhas = 0;
    try {
        Query q(*c);
        q.SetSQL(QStringLiteral("delete from TB_ORDEMSERVICO where ID_ORDEMSERVICO = ?"));
        q.SetParamValues({Numero});
        q.ExecSQL();
        linhas = q.RowsAffected();
    } catch (const DbError& e) {
        c->Close();
        // The database refuses a closed order: its note or sales order would lose its source.
        if (e.Mensagem().contains(msg::kFechadaNaoExclui))
            throw DbError(msg::kFechadaNaoExclui);
        throw;
    }
    c->Close();
    // A number with no order deletes nothing and raises no database error, so the count is the
    // only sign of it.
    if (linhas != 1)
        throw DbError(msg::kExclusaoNaoEncontrada);
}

}  // namespace serviceorders
