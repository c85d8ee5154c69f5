/*
 * Stores general orders in Firebird: a new one under the next free number, or an edited one over
 * its stored rows. Both writers hand GravarOSGeral a function that checks the data and writes the
 * header and details, and another that reports a commit whose outcome is unknown. The details
 * share one set of insert statements, which an edit turns into update-or-insert by order and key.
 * An edit first locks the order and compares it with what the user had loaded, then deletes the
 * rows that are gone before writing the rest. Payments already linked to a finance record must
 * come back unchanged and are not rewritten.
 */
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/core/calculo_itens_geral.h"
#include "serviceorders/general/store/data_hora_firebird.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/store/transacao_os_geral.h"

#include <QHash>
#include <QSet>
#include <cstring>
#include <functional>

namespace serviceorders {

namespace msg = mensagens_gravacao_os_geral;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;

namespace {

// Decides two things for the detail rows: the statement, plain insert or update-or-insert, and the
// key of a payment, its position or its stored number.
enum class Modo { Inclusao, Edicao };

// Hands the Currency to the query as it is, without a detour through double that could alter the
// last decimals.
QVariant Moeda(Currency v) {
    return QVariant::fromValue(v);
}
// Turns 0 and negative numbers into null, for optional references such as the payment condition or
// the user who delivered an object.
QVariant NuloSeNaoPositivo(qint64 v) {
    return v > 0 ? QVariant(v) : QVariant();
}

// A parameter of an insert: a plain value, an exact timestamp or a time of day from one.
enum class Param { Valor, DataHora, Hora };
// The kind defaults to a plain value, so the lists below name it only for dates and times.
struct ColunaGravada {
    const char* nome;
    Param tipo = Param::Valor;
};

// "insert into T (A, B) values (?, ?)"; a date-time parameter goes through its exact text.
QString Insercao(const char* tabela, std::initializer_list<ColunaGravada> colunas) {
    QStringList nomes;
    QStringList valores;
    // Names and placeholders grow together, so the order of this list is also the order in which
    // the values must be bound. Adding or moving a column means changing the matching Executar
    // call as well.
    for (const ColunaGravada& c : colunas) {
        nomes << QString::fromLatin1(c.nome);
        const QString p = QStringLiteral("?");
        valores << (c.tipo == Param::DataHora ? ParametroDataHoraSQL(p)
                    : c.tipo == Param::Hora   ? ParametroHoraSQL(p)
                                              : p);
    }
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(QString::fromLatin1(tabela), nomes.join(QStringLiteral(", ")),
             valores.join(QStringLiteral(", ")));
}

// The kind's statement: the insert, or in edit mode its update-or-insert by order and key.
QString ComandoGravacaoDetalhe(const QString& insercao, const char* chave, Modo modo) {
    if (modo == Modo::Inclusao)
        return insercao;
    QString texto = insercao;
    while (!texto.isEmpty() && texto.front().isSpace())
        texto.remove(0, 1);
    // For products this gives "update or insert into TB_OSGERAL_ITEM (...) values (...) matching
    // (ID_OSGERAL, ID_PRODUTO)". A matching row is updated in the listed columns and keeps the
    // others; without a match the row is inserted.
    return QStringLiteral("update or ") + texto + QStringLiteral(" matching (ID_OSGERAL, ") +
           QString::fromLatin1(chave) + QChar(')');
}

// VL_TOTAL receives the net value after the discount, and VL_DESCONTO the amount that was taken
// off.
const QString kInsercaoProduto = Insercao("TB_OSGERAL_ITEM", {{"ID_OSGERAL"},
                                                              {"ID_PRODUTO"},
                                                              {"ID_UNIDADE"},
                                                              {"ID_USUARIO"},
                                                              {"QUANTIDADE"},
                                                              {"VL_UNITARIO"},
                                                              {"VL_TOTAL"},
                                                              {"TIPO_DESCONTO"},
                                                              {"TAXA_DESCONTO"},
                                                              {"VL_DESCONTO"}});
const QString kInsercaoServico = Insercao("TB_OSGERAL_SERVICO", {{"ID_OSGERAL"},
                                                                 {"ID_PRODUTO"},
                                                                 {"ID_UNIDADE"},
                                                                 {"ID_USUARIO"},
                                                                 {"QUANTIDADE"},
                                                                 {"VL_UNITARIO"},
                                                                 {"VL_TOTAL"}});
// These statements are built during static initialisation, so ParametroDataHoraSQL and
// ParametroHoraSQL run before main and must not depend on statics of another source file.
const QString kInsercaoObjeto =
    Insercao("TB_OSGERAL_OBJETO", {{"ID_OSGERAL"},
                                   {"ID_CLIENTE_OBJETO"},
                                   {"PROBLEMA"},
                                   {"OBSERVACAO"},
                                   {"DT_ENTRADA", Param::DataHora},
                                   {"DT_PREVISAO_ENTREGA", Param::DataHora},
                                   {"DT_GARANTIA", Param::DataHora},
                                   {"DT_REVISAO", Param::DataHora},
                                   {"DT_ENTREGA", Param::DataHora},
                                   {"ID_USUARIO_ENTREGA"},
                                   {"OBSERVACAO_ENTREGA"}});
// DT_INICIO is both a column and the key within the order, so a leg is identified by its exact
// start.
const QString kInsercaoDeslocamento =
    Insercao("TB_OSGERAL_DESLOCAMENTO", {{"ID_OSGERAL"},
                                         {"DT_INICIO", Param::DataHora},
                                         {"DT_FIM", Param::DataHora},
                                         {"KM_INICIO"},
                                         {"KM_FIM"},
                                         {"CAR_PLACA"}});
// The columns ID_RECEBER and DT_LIQUIDACAO, which belong to the closing, are not in this list, so
// the update of an edit leaves them as they are.
const QString kInsercaoDuplicata =
    Insercao("TB_OSGERAL_COBRANCA", {{"ID_OSGERAL"},
                                     {"ID_DUPLICATA"},
                                     {"ID_PARCELAMENTO"},
                                     {"ID_USUARIO"},
                                     {"NUMERO_DOCUMENTO"},
                                     {"DT_VENCIMENTO", Param::DataHora},
                                     {"AVISTA"},
                                     {"AGRUPA"},
                                     {"SITUACAO"},
                                     {"VALOR"},
                                     {"VALOR_BASE_COMISSAO"}});
// The emission is split into a date column and a time column, filled from two separate fields of
// the card.
const QString kInsercaoCartao = Insercao("TB_OSGERAL_CARTAO", {{"ID_OSGERAL"},
                                                               {"ID_PARCELA"},
                                                               {"ID_CARTAO"},
                                                               {"DT_EMISSAO", Param::DataHora},
                                                               {"HR_EMISSAO", Param::Hora},
                                                               {"DT_VENCIMENTO", Param::DataHora},
                                                               {"NU_NSU"},
                                                               {"NU_AUTORIZACAO"},
                                                               {"VL_PARCELA"},
                                                               {"VL_BASE_COMISSAO"}});
const QString kInsercaoCheque =
    Insercao("TB_OSGERAL_CHEQUE", {{"ID_OSGERAL"},
                                   {"ID_PARCELA"},
                                   {"CHR_IDBANCO"},
                                   {"CHR_AGENCIA"},
                                   {"CHR_CONTA"},
                                   {"CHR_NUMCHEQUE"},
                                   {"CHR_DTVENCIMENTO", Param::DataHora},
                                   {"CHR_VALOR"},
                                   {"CHR_OBSERVACAO"}});

// Runs the statement already set in the query with a new set of values, so each kind of detail
// sets its text once and repeats it per row.
void Executar(Query& q, const QVariantList& valores) {
    q.SetParamValues(valores);
    q.ExecSQL();
}

void GravarItensOSGeral(Connection& c, int ordem, const TRascunhoOSGeral& d, Modo modo) {
    Query q(c);
    q.SetSQL(ComandoGravacaoDetalhe(kInsercaoProduto, "ID_PRODUTO", modo));
    for (const TProdutoOSGeral& p : d.Produtos) {
        const TValoresProdutoOSGeral v = CalcularValoresProdutoOSGeral(
            p.TipoDesconto, p.Quantidade, p.ValorUnitario, p.TaxaDesconto);
        // A discount that takes the whole price leaves a net value of 0 and is refused like a
        // negative one. The error leaves the writer's function in the middle of the details, so
        // the order is not stored without this product.
        if (v.Liquido <= Currency())
            throw DbError(msg::kValorInvalido);
        Executar(
            q, {ordem, p.Codigo, p.Unidade, p.Usuario, Moeda(p.Quantidade), Moeda(p.ValorUnitario),
                Moeda(v.Liquido), p.TipoDesconto, Moeda(p.TaxaDesconto), Moeda(v.Desconto)});
    }
    // The same query object takes the next statement. Services have no discount, so their total
    // comes straight from quantity and unit price.
    q.SetSQL(ComandoGravacaoDetalhe(kInsercaoServico, "ID_PRODUTO", modo));
    for (const TServicoOSGeral& s : d.Servicos)
        Executar(
            q, {ordem, s.Codigo, s.Unidade, s.Usuario, Moeda(s.Quantidade), Moeda(s.ValorUnitario),
                Moeda(CalcularTotalServicoOSGeral(s.Quantidade, s.ValorUnitario))});
}

void GravarObjetosDeslocamentosOSGeral(Connection& c, int ordem, const TRascunhoOSGeral& d,
                                       Modo modo) {
    Query q(c);
    q.SetSQL(ComandoGravacaoDetalhe(kInsercaoObjeto, "ID_CLIENTE_OBJETO", modo));
    // A delivering user of 0 is stored as null, so an object that was not delivered does not point
    // to a user 0.
    for (const TObjetoOSGeral& o : d.Objetos)
        Executar(q, {ordem, o.Codigo, o.Problema, o.Observacao, ValorDataHora(o.Entrada),
                     ValorDataHora(o.PrevisaoEntrega), ValorDataHora(o.Garantia),
                     ValorDataHora(o.Revisao), ValorDataHora(o.Entrega),
                     NuloSeNaoPositivo(o.UsuarioEntrega), o.ObservacaoEntrega});
    q.SetSQL(ComandoGravacaoDetalhe(kInsercaoDeslocamento, "DT_INICIO", modo));
    for (const TDeslocamentoOSGeral& l : d.Deslocamentos) {
        // The end is compared only when there is one: an end of 0 means the leg is still open and
        // passes.
        if (l.Fim > 0 && l.Inicio > l.Fim)
            throw DbError(msg::kDataFinalMenor);
        // An end equal to the start is stored as null, just like a missing one: start 100.5 with
        // end 100.5 gives an open leg, with end 100.75 a closed one.
        Executar(q, {ordem, ValorDataHora(l.Inicio),
                     l.Fim > l.Inicio ? ValorDataHora(l.Fim) : QVariant(), l.KmInicio, l.KmFim,
                     l.Placa});
    }
}

// The key a payment row is written with; in edit mode a linked row is not written at all.
template <class T>
bool ChaveParcela(const T& linha, qsizetype posicao, bool vinculada, Modo modo, int& chave) {
    // Returning false makes the caller skip the row. Nothing is lost by that, since
    // ConferirPagamentos has already made sure that a linked row equals the stored one.
    if (modo == Modo::Edicao && vinculada)
        return false;
    // In an include the first row gets key 1, the second 2, whatever Codigo they carry. In an edit
    // Codigo is the stored key, so a new row must arrive with a number of its own, and 0 is
    // refused below.
    chave = modo == Modo::Inclusao ? int(posicao + 1) : linha.Codigo;
    if (chave < 1)
        throw DbError(msg::kChaveInvalida);
    return true;
}

QString NumeroDocumento(const QString& numero, int ordem, int chave) {
    // A number typed by the user is kept. An empty one, or one made with nine zeros while the
    // order had no number yet, is replaced.
    if (!numero.isEmpty() && !numero.startsWith(QStringLiteral("OS000000000/")))
        return numero;
    // Order 123456 with key 3 gives "OS000123456/03". The widths are minimums, so a key of 100 is
    // written with three digits.
    return QString::asprintf("OS%9.9d/%2.2d", ordem, chave);
}

void GravarPagamentosOSGeral(Connection& c, int ordem, const TRascunhoOSGeral& d, Modo modo) {
    Query q(c);
    // Set anew by ChaveParcela for each row that is written, and used as key and in the document
    // number.
    int chave = 0;
    q.SetSQL(ComandoGravacaoDetalhe(kInsercaoDuplicata, "ID_DUPLICATA", modo));
    for (qsizetype i = 0; i < d.Duplicatas.size(); ++i) {
        const TDuplicataOSGeral& t = d.Duplicatas[i];
        if (!ChaveParcela(t, i, t.Titulo >= 1, modo, chave))
            continue;
        // The two marks exclude each other: the closing settles an installment on the spot through
        // the cash, while grouped ones are joined in a receivable. A skipped linked row does not
        // reach this check.
        if (t.AVista == QStringLiteral("S") && t.Agrupa == QStringLiteral("S"))
            throw DbError(msg::kAVistaAgrupada);
        Executar(q, {ordem, chave, t.Condicao, t.Usuario, NumeroDocumento(t.Numero, ordem, chave),
                     ValorDataHora(t.Vencimento), t.AVista, t.Agrupa, t.Situacao, Moeda(t.Valor),
                     Moeda(t.BaseComissao)});
    }
    q.SetSQL(ComandoGravacaoDetalhe(kInsercaoCartao, "ID_PARCELA", modo));
    for (qsizetype i = 0; i < d.Cartoes.size(); ++i) {
        const TCartaoOSGeral& k = d.Cartoes[i];
        if (!ChaveParcela(k, i, k.Controle >= 1, modo, chave))
            continue;
        Executar(q, {ordem, chave, k.Cartao, ValorDataHora(k.Emissao), ValorDataHoraSempre(k.Hora),
                     ValorDataHora(k.Vencimento), k.NSU, k.Autorizacao, Moeda(k.Valor),
                     Moeda(k.BaseComissao)});
    }
    q.SetSQL(ComandoGravacaoDetalhe(kInsercaoCheque, "ID_PARCELA", modo));
    for (qsizetype i = 0; i < d.Cheques.size(); ++i) {
        const TChequeOSGeral& h = d.Cheques[i];
        // A cheque counts as linked through Recebimento, as a card does through Controle and an
        // installment through Titulo. ConferirPagamentos uses the same three fields and the same
        // limit of 1, and the two places must stay in step.
        if (!ChaveParcela(h, i, h.Recebimento >= 1, modo, chave))
            continue;
        Executar(q, {ordem, chave, h.Banco, h.Agencia, h.Conta, h.Numero,
                     ValorDataHora(h.Vencimento), Moeda(h.Valor), h.Observacao});
    }
}

// Both writers call this last, once the header is written and, in an edit, the removed rows are
// deleted.
void GravarDetalhes(Connection& c, int ordem, const TRascunhoOSGeral& d, Modo modo) {
    GravarItensOSGeral(c, ordem, d, modo);
    GravarObjetosDeslocamentosOSGeral(c, ordem, d, modo);
    GravarPagamentosOSGeral(c, ordem, d, modo);
}

// A leg without a start would be stored under a real date as its key and never read back as
// "no date": refused before anything is written.
void ConferirInicioDeslocamentos(const TRascunhoOSGeral& d) {
    for (const TDeslocamentoOSGeral& l : d.Deslocamentos) {
        // Written as a negation so that a start that is not a number is refused too; a test for
        // "<= 0" would let it pass.
        if (!(l.Inicio > 0))
            throw DbError(msg::kSemDataInicial);
    }
}

template <class T, class Chave>
void ConferirRepetidos(const QList<T>& linhas, Chave chave) {
    // The expression inside decltype is not evaluated, so front() is safe to name here for an
    // empty list, which passes without a check.
    QSet<decltype(chave(linhas.front()))> vistas;
    for (const T& l : linhas) {
        // In an edit a repeated key would not fail by itself: the update-or-insert of a second
        // product 10 would overwrite the first, and one line of the order would vanish.
        if (vistas.contains(chave(l)))
            throw DbError(msg::kRepetidos);
        vistas.insert(chave(l));
    }
}

const auto kCodigo = [](const auto& l) { return l.Codigo; };

// The exact start as the key of a travel leg (0.0 and -0.0 are one key).
qint64 ChaveInicio(const TDeslocamentoOSGeral& l) {
    // The two zeros compare as equal but differ in their bits, so both are brought to 0.0 before
    // the bits are taken.
    const double v = l.Inicio == 0 ? 0.0 : l.Inicio;
    qint64 bits = 0;
    static_assert(sizeof(bits) == sizeof(v));
    // Copies the bits without rounding, so starts that differ by the smallest fraction remain two
    // keys.
    std::memcpy(&bits, &v, sizeof(v));
    return bits;
}

// The details whose keys must be unique in an include (payments are keyed by position there).
void ConferirRepetidosInclusao(const TRascunhoOSGeral& d) {
    ConferirRepetidos(d.Produtos, kCodigo);
    ConferirRepetidos(d.Servicos, kCodigo);
    ConferirRepetidos(d.Objetos, kCodigo);
    ConferirRepetidos(d.Deslocamentos, ChaveInicio);
}

// Payments are checked here as well, because an edit writes them under the Codigo they carry and
// not by position.
void ConferirRepetidosEdicao(const TRascunhoOSGeral& d) {
    ConferirRepetidos(d.Produtos, kCodigo);
    ConferirRepetidos(d.Servicos, kCodigo);
    ConferirRepetidos(d.Objetos, kCodigo);
    ConferirRepetidos(d.Duplicatas, kCodigo);
    ConferirRepetidos(d.Cartoes, kCodigo);
    ConferirRepetidos(d.Cheques, kCodigo);
    ConferirRepetidos(d.Deslocamentos, ChaveInicio);
}

// Every linked row of the stored order must come back unchanged under its key.
template <class T, class Vinculo, class Igual>
void ConferirPagamentosVinculados(const QList<T>& atual, const QList<T>& dados, Vinculo vinculo,
                                  Igual igual) {
    // The linked rows of the stored order, by key. Rows are taken out as their counterparts are
    // found, so what remains at the end has no counterpart.
    QHash<int, T> vinculados;
    for (const T& l : atual) {
        if (vinculo(l) >= 1)
            vinculados.insert(l.Codigo, l);
    }
    for (const T& l : dados) {
        // Unlinked rows may be changed freely and are not compared. A stored linked row that comes
        // back without its link lands here too, stays in the map and is refused at the end.
        if (vinculo(l) < 1)
            continue;
        const auto it = vinculados.constFind(l.Codigo);
        // Also refuses a link that the stored order does not have, and a second row with the same
        // key, since the first one has already taken the entry out.
        if (it == vinculados.cend() || !igual(*it, l))
            throw DbError(msg::kVinculadoAlterado);
        vinculados.remove(l.Codigo);
    }
    // With linked rows 1 and 2 stored and only 1 in the new data, row 2 remains and the edit is
    // refused.
    if (!vinculados.isEmpty())
        throw DbError(msg::kVinculadoRemovido);
}

void ConferirPagamentos(const TRascunhoOSGeral& atual, const TRascunhoOSGeral& dados) {
    ConferirPagamentosVinculados(
        atual.Duplicatas, dados.Duplicatas, [](const TDuplicataOSGeral& l) { return l.Titulo; },
        DuplicatasOSGeralIguais);
    ConferirPagamentosVinculados(
        atual.Cartoes, dados.Cartoes, [](const TCartaoOSGeral& l) { return l.Controle; },
        CartoesOSGeralIguais);
    ConferirPagamentosVinculados(
        atual.Cheques, dados.Cheques, [](const TChequeOSGeral& l) { return l.Recebimento; },
        ChequesOSGeralIguais);
}

// Deletes the stored rows whose key no row of the new data has.
template <class T, class Chave>
void ExcluirDetalhesAusentes(Connection& c, int ordem, const QList<T>& atual, const QList<T>& dados,
                             Chave chave, const QString& tabela, const QString& coluna,
                             bool dataHora, const std::function<QVariant(const T&)>& valorChave) {
    QSet<decltype(chave(atual.front()))> mantidas;
    // The key in memory serves the comparison, and valorChave gives the value for the statement.
    // They differ for travel legs, compared by bits but deleted by timestamp.
    for (const T& l : dados)
        mantidas.insert(chave(l));
    Query q(c);
    // A date key goes through the same exact text as in the insert, so the delete compares with
    // the value that was stored.
    q.SetSQL(QStringLiteral("delete from %1 where ID_OSGERAL = ? and %2 = %3")
                 .arg(tabela, coluna,
                      dataHora ? ParametroDataHoraSQL(QStringLiteral("?")) : QStringLiteral("?")));
    for (const T& l : atual) {
        if (!mantidas.contains(chave(l)))
            Executar(q, {ordem, valorChave(l)});
    }
}

template <class T>
QVariant CodigoDe(const T& l) {
    return l.Codigo;
}

void RemoverDetalhesAusentes(Connection& c, int ordem, const TRascunhoOSGeral& atual,
                             const TRascunhoOSGeral& dados) {
    // Has to come before the deletes and before GravarDetalhes, which relies on unique keys in an
    // edit.
    ConferirRepetidosEdicao(dados);
    // The row type is spelled out because it cannot be deduced from a function or lambda passed as
    // std::function.
    ExcluirDetalhesAusentes<TProdutoOSGeral>(
        c, ordem, atual.Produtos, dados.Produtos, kCodigo, QStringLiteral("TB_OSGERAL_ITEM"),
        QStringLiteral("ID_PRODUTO"), false, CodigoDe<TProdutoOSGeral>);
    ExcluirDetalhesAusentes<TServicoOSGeral>(
        c, ordem, atual.Servicos, dados.Servicos, kCodigo, QStringLiteral("TB_OSGERAL_SERVICO"),
        QStringLiteral("ID_PRODUTO"), false, CodigoDe<TServicoOSGeral>);
    ExcluirDetalhesAusentes<TObjetoOSGeral>(
        c, ordem, atual.Objetos, dados.Objetos, kCodigo, QStringLiteral("TB_OSGERAL_OBJETO"),
        QStringLiteral("ID_CLIENTE_OBJETO"), false, CodigoDe<TObjetoOSGeral>);
    // The payment deletes cannot hit a linked row: ConferirPagamentos has already refused an edit
    // in which one is missing.
    ExcluirDetalhesAusentes<TDuplicataOSGeral>(c, ordem, atual.Duplicatas, dados.Duplicatas,
                                               kCodigo, QStringLiteral("TB_OSGERAL_COBRANCA"),
                                               QStringLiteral("ID_DUPLICATA"), false,
                                               CodigoDe<TDuplicataOSGeral>);
    ExcluirDetalhesAusentes<TCartaoOSGeral>(
        c, ordem, atual.Cartoes, dados.Cartoes, kCodigo, QStringLiteral("TB_OSGERAL_CARTAO"),
        QStringLiteral("ID_PARCELA"), false, CodigoDe<TCartaoOSGeral>);
    ExcluirDetalhesAusentes<TChequeOSGeral>(
        c, ordem, atual.Cheques, dados.Cheques, kCodigo, QStringLiteral("TB_OSGERAL_CHEQUE"),
        QStringLiteral("ID_PARCELA"), false, CodigoDe<TChequeOSGeral>);
    // Since the start is the key, a leg whose start was changed is deleted here under the old
    // start and inserted again under the new one.
    ExcluirDetalhesAusentes<TDeslocamentoOSGeral>(
        c, ordem, atual.Deslocamentos, dados.Deslocamentos, ChaveInicio,
        QStringLiteral("TB_OSGERAL_DESLOCAMENTO"), QStringLiteral("DT_INICIO"), true,
        [](const TDeslocamentoOSGeral& l) { return ValorDataHora(l.Inicio); });
}

}  // namespace

// The supervisor's confirmation lifts the restriction of a customer whose situation is not "L",
// but not the requirement that the customer exists.
void ConferirClienteOSGeral(Connection& Conexao, int Cliente, bool SupervisorConfirmado) {
    platform::db::Query q(Conexao);
    q.Open(QStringLiteral("select CLI_SITUACAO from TBCLIENTE where CLI_IDCLIENTE = ?"), {Cliente});
    const bool existe = !q.Eof();
    // A customer without a situation is not free: only "L" is.
    const QString situacao = existe ? q.Fields(0).AsString().trimmed() : QString();
    // The situation has been copied out by now, so the query can be closed before either refusal
    // is thrown.
    q.Close();
    if (!existe)
        throw DbError(msg::kClienteNaoEncontrado);
    if (situacao != QStringLiteral("L") && !SupervisorConfirmado)
        throw DbError(msg::kClienteRestrito);
}

TRepositorioInclusaoOSGeralFireDAC::TRepositorioInclusaoOSGeralFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

int TRepositorioInclusaoOSGeralFireDAC::Incluir(const TRascunhoOSGeral& Dados,
                                                bool SupervisorConfirmado) {
    // Declared outside the functions below because the number is needed in three places: the
    // inserts, the message about an unknown outcome and the return value.
    int codigo = 0;
    GravarOSGeral(
        FDefinicao, {QStringLiteral("TB_OSGERAL")},
        [&](Connection& c) {
            // The checks come before the number is taken and before the first insert, so a refusal
            // here has written nothing.
            ConferirClienteOSGeral(c, Dados.Cliente, SupervisorConfirmado);
            ConferirRepetidosInclusao(Dados);
            ConferirInicioDeslocamentos(Dados);
            // The highest stored number plus one, or 1 for an empty table: after 123455 comes
            // 123456. This gives a unique number only while no other include reads the same
            // maximum before this one is committed.
            codigo = c.ExecScalar(
                          QStringLiteral("select coalesce(max(ID_OSGERAL), 0) + 1 from TB_OSGERAL"))
                         .toInt();
            // The situation is fixed as 'A' in the statement, so a new order starts open whatever
            // the draft says.
            c.ExecSQL(
                QStringLiteral("insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, "
                               "ID_TECNICO, ID_PARCELAMENTO, SITUACAO, APRAZO, OBSERVACAO, "
                               "DT_CADASTRO, DT_ENTRADA) values (?, ?, ?, ?, ?, 'A', ?, ?, %1, %2)")
                    .arg(ParametroDataHoraSQL(QStringLiteral("?")),
                         ParametroDataHoraSQL(QStringLiteral("?"))),
                {codigo, Dados.Cliente, Dados.Atendente, Dados.Tecnico,
                 NuloSeNaoPositivo(Dados.Condicao), Dados.APrazo, Dados.Observacao,
                 ValorDataHora(Dados.Cadastro), ValorDataHora(Dados.Entrada)});
            GravarDetalhes(c, codigo, Dados, Modo::Inclusao);
        },
        [&](const QString& erro) {
            // The number was set before the commit was tried, so the message can name the order to
            // look for. The error text is put in last, so a percent sign in it is not taken for a
            // placeholder.
            throw EGravacaoOSGeralIndeterminada(msg::kInclusaoIndeterminada.arg(codigo).arg(erro));
        });
    return codigo;
}

// Original is the order as the user loaded it and Dados the order as it should become. The edit
// goes ahead only if the stored order still equals Original, so a change saved in between is not
// overwritten.
void TRepositorioInclusaoOSGeralFireDAC::Editar(const TRascunhoOSGeral& Original,
                                                const TRascunhoOSGeral& Dados,
                                                bool SupervisorConfirmado) {
    const int codigo = Dados.Codigo;
    GravarOSGeral(
        FDefinicao, {},
        [&](Connection& c) {
            // Another workstation saving the same order at this moment holds its row: the
            // engine's conflict is told as the change it is.
            QVariant situacao;
            try {
                situacao = c.ExecScalar(
                    QStringLiteral(
                        "select SITUACAO from TB_OSGERAL where ID_OSGERAL = :ORDEM with lock"),
                    {codigo});
            } catch (const platform::db::LockConflictError& e) {
                // The message changes while the exception type and both engine codes stay, so a
                // caller that handles lock conflicts still recognises this one.
                throw platform::db::LockConflictError(msg::kAlterada, e.GdsCode(), e.SqlCode());
            }
            // The closing may have come between loading and saving, so the situation is tested on
            // the row just locked.
            if (situacao.toString() != kSituacaoAberta)
                throw DbError(msg::kNaoAberta);
            TRascunhoOSGeral atual;
            // Read after the lock is held, so another writer that locks the order's row cannot
            // change it between this comparison and the update.
            LerOSGeral(c, codigo, atual);
            if (!RascunhosOSGeralIguais(Original, atual))
                throw DbError(msg::kAlterada);
            ConferirClienteOSGeral(c, Dados.Cliente, SupervisorConfirmado);
            ConferirInicioDeslocamentos(Dados);
            // Needs the stored order just read, and must run before RemoverDetalhesAusentes, which
            // would delete a missing payment without asking about its link.
            ConferirPagamentos(atual, Dados);
            // The registration date and the situation are not in the list, so an edit leaves them
            // unchanged.
            c.ExecSQL(
                QStringLiteral("update TB_OSGERAL set ID_CLIENTE = ?, ID_USUARIO = ?, "
                               "ID_TECNICO = ?, ID_PARCELAMENTO = ?, APRAZO = ?, "
                               "OBSERVACAO = ?, DT_ENTRADA = %1 where ID_OSGERAL = ?")
                    .arg(ParametroDataHoraSQL(QStringLiteral("?"))),
                {Dados.Cliente, Dados.Atendente, Dados.Tecnico, NuloSeNaoPositivo(Dados.Condicao),
                 Dados.APrazo, Dados.Observacao, ValorDataHora(Dados.Entrada), codigo});
            // Also holds the check for repeated keys, so it must stay ahead of GravarDetalhes.
            RemoverDetalhesAusentes(c, codigo, atual, Dados);
            GravarDetalhes(c, codigo, Dados, Modo::Edicao);
        },
        [&](const QString& erro) {
            throw EGravacaoOSGeralIndeterminada(msg::kEdicaoIndeterminada.arg(codigo).arg(erro));
        });
}

std::shared_ptr<TRepositorioInclusaoOSGeralFireDAC> CriarRepositorioOSGeral(
    const QString& Definicao) {
    return std::make_shared<TRepositorioInclusaoOSGeralFireDAC>(Definicao);
}

}  // namespace serviceorders
