/*
 * Recalculates the tax columns of the items of coupons and outgoing notes dated within one period,
 * and copies a flag from the CFOP table onto the period's notes. Each public routine runs in its
 * own transaction. The two item routines first load all product configurations into a hash, then
 * walk the items page by page, compute bases and values, compare them with what the row holds and
 * queue only the rows that differ for block updates. The queue must be flushed before the
 * transaction commits. Progress is reported and cancellation checked for each item and once more
 * before the commit.
 */
#include "tools/sped/efdcontrib/store/recalculo_contribuicoes.h"

#include <QHash>
#include <QStringList>
#include <memory>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace tools::efdcontrib {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

namespace {

// The tax configuration of one product.
struct Configuracao {
    // Columns kept as QVariant can be bound back into the update as they were read, null included,
    // while the percentages and rates become Currency with null already turned into zero.
    QVariant icmsOrigem;
    QString icmsCst;
    Currency icmsPbc, icmsAliquota;
    QVariant cfop;
    QString pisCst;
    Currency pisPbc, pisAliquota;
    QString cofinsCst;
    Currency cofinsPbc, cofinsAliquota;
    QVariant codCta;
    QVariant natReceita;
    // The ICMS CST as an integer, when it is one (worked out once per product).
    bool icmsCstInteiro = false;
    // Meaningful only while icmsCstInteiro is true; CstInteiro() is the accessor that enforces
    // this.
    int icmsCstNumero = 0;
    // NAT_RECEITA as the notes' integer columns store it: null, a number, or a text whose
    // conversion is left to the write (such a row is always written).
    enum class Natureza { Nula, Numero, Outra } natureza = Natureza::Outra;
    // Set only when natureza is Numero, and read only in that case by GuardaNatureza().
    qint64 naturezaNumero = 0;
};

// A null amount counts as zero, so a missing rate or percentage yields a zero tax and not an
// error.
Currency Moeda(const platform::db::Field& f) {
    return f.IsNull() ? Currency() : f.AsCurrency();
}

Currency Moeda(const Query& q, const char* coluna) {
    return Moeda(q.FieldByName(QLatin1String(coluna)));
}

// Every product with PIS and COFINS configurations and a CFOP, read once.
QHash<int, Configuracao> LerConfiguracoes(Connection& c) {
    QHash<int, Configuracao> r;
    Query q(c);
    // The inner joins drop a product that lacks a PIS configuration, a COFINS configuration or a
    // CFOP, and the item routines then stop when they meet it. The account and the revenue nature
    // come through left joins, so they may be null and the product still counts as configured.
    q.Open(QStringLiteral(
        "select p.PROD_IDPRODUTO as ID_PRODUTO, p.PROD_IDCSTA as ICMS_ORIGEM, "
        "p.PROD_IDCSTB as ICMS_CST, p.PROD_BASEICMS as ICMS_PBC, p.PROD_ICMS as ICMS_ALIQUOTA, "
        "f.CFOP_IDCFOP as CFOP, cp.CST as PIS_CST, cp.PC_BC as PIS_PBC, "
        "cp.PC_ALIQUOTA as PIS_ALIQUOTA, cc.CST as COFINS_CST, cc.PC_BC as COFINS_PBC, "
        "cc.PC_ALIQUOTA as COFINS_ALIQUOTA, ct.COD_CONTA_ANALITICA as COD_CTA, "
        "n.CODIGO as NAT_RECEITA from TBPRODUTO p "
        "join TB_CONFIG_PIS cp on cp.ID = p.PROD_CFG_PIS "
        "join TB_CONFIG_COFINS cc on cc.ID = p.PROD_CFG_COFINS "
        "join TBCFOP f on f.CFOP_IDCFOP = p.PROD_CFOP "
        "left join TB_CONTA_CONTABIL ct on ct.ID_CONTA_CONTABIL = f.ID_CONTA_CONTABIL "
        "left join TB_NATUREZA_RECEITA_PIS_COFINS n on n.ID_NATUREZA = cp.ID_NATUREZA "
        "order by p.PROD_IDPRODUTO"));
    for (; !q.Eof(); q.Next()) {
        Configuracao k;
        k.icmsOrigem = q.FieldByName(QStringLiteral("ICMS_ORIGEM")).Value();
        k.icmsCst = q.FieldByName(QStringLiteral("ICMS_CST")).AsString().trimmed();
        k.icmsPbc = Moeda(q, "ICMS_PBC");
        k.icmsAliquota = Moeda(q, "ICMS_ALIQUOTA");
        k.cfop = q.FieldByName(QStringLiteral("CFOP")).Value();
        k.pisCst = q.FieldByName(QStringLiteral("PIS_CST")).AsString().trimmed();
        k.pisPbc = Moeda(q, "PIS_PBC");
        k.pisAliquota = Moeda(q, "PIS_ALIQUOTA");
        k.cofinsCst = q.FieldByName(QStringLiteral("COFINS_CST")).AsString().trimmed();
        k.cofinsPbc = Moeda(q, "COFINS_PBC");
        k.cofinsAliquota = Moeda(q, "COFINS_ALIQUOTA");
        k.codCta = q.FieldByName(QStringLiteral("COD_CTA")).Value();
        k.natReceita = q.FieldByName(QStringLiteral("NAT_RECEITA")).Value();
        // toInt() reports through the flag whether the text is an integer. A bad text raises no
        // error here, so a product that has one but appears in no item of the period does not stop
        // the run.
        k.icmsCstNumero = k.icmsCst.toInt(&k.icmsCstInteiro);
        const QString nat = k.natReceita.toString().trimmed();
        // Sorts the nature into its three cases: a null or blank one is Nula, "101" is Numero with
        // 101, and "10A" is Outra, which never compares as equal.
        if (!k.natReceita.isValid() || nat.isEmpty()) {
            k.natureza = Configuracao::Natureza::Nula;
        } else {
            bool ok = false;
            k.naturezaNumero = nat.toLongLong(&ok);
            k.natureza = ok ? Configuracao::Natureza::Numero : Configuracao::Natureza::Outra;
        }
        // Keyed by product id, the same value the item routines look up; inserting an id that is
        // already there would replace its configuration.
        r.insert(q.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger(), k);
    }
    q.Close();
    return r;
}

// The ICMS CST as an integer: a text that is none stops the run.
int CstInteiro(const Configuracao& k) {
    // The check waits until an item needs the product, so the error is thrown inside the routine's
    // transaction and before its commit.
    if (!k.icmsCstInteiro) {
        throw platform::base::EErro(
            QStringLiteral("\"%1\" não é um valor inteiro válido").arg(k.icmsCst));
    }
    return k.icmsCstNumero;
}

// Whether a column already holds what the recalculation would write into it, compared as the
// write would store the value: a row that holds all its values is not written again (no new
// record version, no trigger, nothing for the engine to clean up later). Any doubt counts as
// a change, so the row is written as before.
bool Guarda(const platform::db::Field& f, Currency v) {
    // Null and zero are different here: a null column whose recalculated value is 0.00 counts as a
    // change and gets the zero written.
    return !f.IsNull() && f.AsCurrency() == v;
}

// An integer column and a value read from an integer column (invalid: null).
bool GuardaInteiro(const platform::db::Field& f, const QVariant& v) {
    if (!v.isValid()) {
        return f.IsNull();
    }
    const int tipo = v.metaType().id();
    // A value of another type, such as a text, is not converted for the comparison; it answers
    // false and the row is written.
    if (f.IsNull() || (tipo != QMetaType::Int && tipo != QMetaType::LongLong)) {
        return false;
    }
    return f.AsLargeInt() == v.toLongLong();
}

// Drops trailing blanks only, and on a view, so no copy of the text is made. Leading blanks still
// count as a difference.
QStringView SemBrancosFinais(QStringView t) {
    while (!t.isEmpty() && t.back() == QChar(' ')) {
        t.chop(1);
    }
    return t;
}

// A text column and a text (written as given, an empty text included). CHAR pads what it
// stores with blanks.
bool Guarda(const platform::db::Field& f, const QString& v) {
    // A null column does not hold an empty text: when v is empty the row is still written, turning
    // the null into that empty text.
    if (f.IsNull()) {
        return false;
    }
    const QString atual = f.AsString();
    if (f.Type() == platform::db::FieldType::Char) {
        // Trimming both sides makes a padded "01 " equal to "01"; without it each CHAR column
        // wider than its code would look changed on every run. Other column types are compared
        // exactly, blanks included.
        return SemBrancosFinais(atual) == SemBrancosFinais(v);
    }
    return atual == v;
}

// A text column and a value read from a text column (invalid: null).
bool GuardaTexto(const platform::db::Field& f, const QVariant& v) {
    if (!v.isValid()) {
        return f.IsNull();
    }
    return v.metaType().id() == QMetaType::QString && Guarda(f, v.toString());
}

// The notes' integer revenue-nature column and the configuration's nature code.
bool GuardaNatureza(const platform::db::Field& f, const Configuracao& k) {
    switch (k.natureza) {
        case Configuracao::Natureza::Nula:
            return f.IsNull();
        case Configuracao::Natureza::Numero:
            return !f.IsNull() && f.AsLargeInt() == k.naturezaNumero;
        case Configuracao::Natureza::Outra:
            break;
    }
    return false;
}

// base = R(V x percentage / 100), value = R(base x rate / 100).
std::pair<Currency, Currency> Imposto(Currency valor, Currency pbc, Currency aliquota) {
    // The base is rounded before the rate is applied, so the stored value can be reproduced from
    // the stored base. For 10.55 with a percentage of 50 and a rate of 7.6, the base is 5.275,
    // rounded to 5.28, and the value is 5.28 x 7.6 / 100 = 0.40128, rounded to 0.40.
    const Currency base = ArredondarContribuicoes(valor * pbc / Currency::FromInt(100));
    return {base, ArredondarContribuicoes(base * aliquota / Currency::FromInt(100))};
}

QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

// One routine's writes in one transaction; an unknown commit outcome is said so.
template <typename F>
void Transacao(Connection& c, F&& f) {
    platform::db::WriteTransaction t(c);
    t.Start();
    try {
        // The commit comes only after f has returned, so an error or a cancellation thrown while
        // items are being processed never reaches it. What f queues must therefore be sent before
        // it returns.
        f();
        t.Commit();
    } catch (const std::exception& e) {
        // Only a failure whose outcome cannot be known is replaced by the message below, since
        // telling the user simply that the write failed could be untrue.
        if (t.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            throw platform::base::EErro(QStringLiteral(
                "A conexão com o banco de dados caiu durante a confirmação do recálculo; não é "
                "possível saber se ele foi gravado. Gere o arquivo novamente."));
        }
        // Any other exception goes on unchanged, so the caller still sees its own type and text.
        throw;
    }
}

// Row updates sent in blocks: one EXECUTE BLOCK runs the update for up to kLinhasPorBloco rows,
// each value an input typed as the column it goes to, so it is bound as in the update itself.
// One statement per row spends far more time in the call than in the update.
class AtualizacaoEmBlocos {
public:
    // Multiplies the inputs of one statement: a coupon row has 20 columns and 2 keys, so a full
    // block takes 22 x 20 = 440 inputs, and a note row with 10 columns and 3 keys takes 260. Check
    // that product before raising this number or adding columns.
    static constexpr int kLinhasPorBloco = 20;

    AtualizacaoEmBlocos(Connection& c, QString tabela, QStringList colunas, QStringList chaves)
        : c_(c),
          tabela_(std::move(tabela)),
          colunas_(std::move(colunas)),
          chaves_(std::move(chaves)) {}

    // The values of one row: the columns', then the keys'.
    void Adicionar(const QVariantList& valores) {
        // The row's values are appended flat to one list, with no mark between rows. Each call
        // must give exactly as many values as there are columns and keys, in the constructor's
        // order, or every later value of the block shifts to the wrong input.
        pendentes_ += valores;
        if (++linhas_ == kLinhasPorBloco) {
            // The statement for a full block has the same text each time, so it is prepared at the
            // first full block and reused for the others. A run with fewer changed rows than a
            // block never creates it.
            if (!cheio_) {
                cheio_ = std::make_unique<Query>(c_);
                cheio_->SetSQL(Texto(kLinhasPorBloco));
                cheio_->Prepare();
            }
            Executar(*cheio_);
        }
    }

    // The rows still pending.
    void Concluir() {
        if (linhas_ > 0) {
            Query q(c_);
            q.SetSQL(Texto(linhas_));
            Executar(q);
        }
    }

private:
    void Executar(Query& q) {
        // Values are bound by position, so pendentes_ must hold as many as the text in q has
        // question marks. The list and the row count are reset together, which makes the next
        // Adicionar() start a new block.
        q.SetParamValues(pendentes_);
        q.ExecSQL();
        pendentes_.clear();
        linhas_ = 0;
    }

    // Builds the block's text. For one row of table T with column A and key K it gives "execute
    // block (P0_0 type of column T.A = ?, P0_1 type of column T.K = ?) as begin update T set A =
    // :P0_0 where K = :P0_1; end". A second row adds P1_0 and P1_1 and another update.
    QString Texto(int linhas) const {
        const QStringList campos = colunas_ + chaves_;
        QStringList entradas;
        QString corpo;
        for (int l = 0; l < linhas; ++l) {
            QStringList sets;
            QStringList onde;
            for (int k = 0; k < campos.size(); ++k) {
                const QString nome = QStringLiteral("P%1_%2").arg(l).arg(k);
                // Inputs are declared row by row, columns before keys, which is the order in which
                // Adicionar() collects the values.
                entradas
                    << QStringLiteral("%1 type of column %2.%3 = ?").arg(nome, tabela_, campos[k]);
                (k < colunas_.size() ? sets : onde)
                    << QStringLiteral("%1 = :%2").arg(campos[k], nome);
            }
            corpo += QStringLiteral("update %1 set %2 where %3; ")
                         .arg(tabela_, sets.join(QStringLiteral(", ")),
                              onde.join(QStringLiteral(" and ")));
        }
        return QStringLiteral("execute block (%1) as begin %2end")
            .arg(entradas.join(QStringLiteral(", ")), corpo);
    }

    // Held by reference, so the connection must outlive this object.
    Connection& c_;
    const QString tabela_;
    const QStringList colunas_;
    const QStringList chaves_;
    QVariantList pendentes_;
    int linhas_ = 0;
    // Null until the first full block is sent.
    std::unique_ptr<Query> cheio_;
};

// The items of the period's documents read in pages of a bounded number of documents, in
// key order, so a routine holds one page in memory however many documents the period has.
// The documents come from one open reading ordered as the items are (group, then id; the
// group is the series of a note, 0 for a coupon); each page is one group's id range, whose
// items one reading gives in key order with the document's period filter again (the ids of
// a range may include documents of other days).
class PaginasDeItens {
public:
    // The documents' SQL must return the group in the first column and the id in the second,
    // sorted by both. The items' SQL must name the parameters INICIO, FIM, DE and ATE, and may
    // name GRUPO.
    PaginasDeItens(Connection& c, const QString& documentos, const QString& itens,
                   const QDate& inicio, const QDate& fim, int documentosPorPagina)
        : docs_(c), itens_(c), porPagina_(documentosPorPagina) {
        docs_.SetSQL(documentos);
        docs_.ParamByName(QStringLiteral("INICIO")).SetAsDate(inicio);
        docs_.ParamByName(QStringLiteral("FIM")).SetAsDate(fim);
        docs_.Open();
        itens_.SetSQL(itens);
        itens_.Prepare();
        // The period is set once and stays the same for all pages; Proxima() changes only the
        // group and the id range.
        itens_.ParamByName(QStringLiteral("INICIO")).SetAsDate(inicio);
        itens_.ParamByName(QStringLiteral("FIM")).SetAsDate(fim);
        // The coupon items' SQL has no GRUPO parameter, so whether to set it is decided from the
        // text's own parameter names.
        grupo_ = itens_.ParamNames().contains(QStringLiteral("GRUPO"));
    }

    // Opens the reading of the next page's items; false when no document is left.
    bool Proxima() {
        // The previous page's reading is closed before its parameters change and it is opened
        // again.
        itens_.Close();
        if (docs_.Eof()) {
            docs_.Close();
            return false;
        }
        const int grupo = docs_.Fields(0).AsInteger();
        const int de = docs_.Fields(1).AsInteger();
        int ate = de;
        // Takes documents until the page is full, the group changes or none is left, and leaves
        // the reading on the first document of the next page. With two documents a page, (1,10),
        // (1,12), (1,15), (2,3) give group 1 from 10 to 12, group 1 from 15 to 15, and group 2
        // from 3 to 3.
        for (int n = 0; !docs_.Eof() && docs_.Fields(0).AsInteger() == grupo && n < porPagina_;
             ++n) {
            ate = docs_.Fields(1).AsInteger();
            docs_.Next();
        }
        if (grupo_) {
            itens_.ParamByName(QStringLiteral("GRUPO")).SetAsInteger(grupo);
        }
        itens_.ParamByName(QStringLiteral("DE")).SetAsInteger(de);
        itens_.ParamByName(QStringLiteral("ATE")).SetAsInteger(ate);
        itens_.Open();
        return true;
    }

    // The rows belong to the current page only: the next Proxima() closes this same query and
    // opens it on another range.
    Query& Itens() { return itens_; }

private:
    Query docs_;
    Query itens_;
    const int porPagina_;
    bool grupo_ = false;
};

// The number of the period's items a routine goes through, for its progress.
int ContarItens(Connection& c, const QString& sql, const QDate& inicio, const QDate& fim) {
    Query q(c);
    q.Open(sql, {inicio, fim});
    const int n = q.Fields(0).AsInteger();
    q.Close();
    return n;
}

}  // namespace

// Rounds to two decimals by the ABNT NBR 5891 rule, where an exact half goes to the even digit:
// 0.125 becomes 0.12 and 0.135 becomes 0.14.
Currency ArredondarContribuicoes(Currency valor) {
    return valor.RoundAbnt5891(2);
}

TRecalculoContribuicoes::TRecalculoContribuicoes(Connection& conexao, const QDate& inicio,
                                                 const QDate& fim)
    : conexao_(conexao), inicio_(inicio), fim_(fim) {}

// Checks for cancellation before reporting, and the exception leaves through the routine's
// transaction without a commit. The text's %1 receives the position and %2 the total, as in
// "registro: 3 de 50". Both callbacks are optional.
void TRecalculoContribuicoes::Item(const QString& texto, int maximo, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoContribuicoes();
    }
    if (progresso_) {
        progresso_(texto.arg(posicao).arg(maximo), maximo, posicao);
    }
}

// The same check and report for a step that is not an item; the text is passed on as it is, with
// no placeholders filled.
void TRecalculoContribuicoes::Geral(const QString& texto, int maximo, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoContribuicoes();
    }
    if (progresso_) {
        progresso_(texto, maximo, posicao);
    }
}

// Writes the CFOP, account, ICMS, PIS and COFINS columns of each coupon item from its product's
// configuration and the item's total. The position of a name in the list below is also its index
// in the comparison and in the values queued, so the three must change together.
void TRecalculoContribuicoes::RecalcularImpostosCupons() {
    // The columns the routine writes, read beside the item so that a row already holding
    // its values is left alone.
    const QStringList colunas = {QStringLiteral("CFOP"),
                                 QStringLiteral("COD_CTA"),
                                 QStringLiteral("ICMS_ORIGEM"),
                                 QStringLiteral("ICMS_CST"),
                                 QStringLiteral("ICMS_PBC"),
                                 QStringLiteral("ICMS_VBC"),
                                 QStringLiteral("ICMS_VALIQ"),
                                 QStringLiteral("ICMS_VIMPOSTO"),
                                 QStringLiteral("PIS_CST"),
                                 QStringLiteral("PIS_PBC"),
                                 QStringLiteral("PIS_VBC"),
                                 QStringLiteral("PIS_VALIQ"),
                                 QStringLiteral("PIS_VIMPOSTO"),
                                 QStringLiteral("PIS_NATUREZA"),
                                 QStringLiteral("COFINS_CST"),
                                 QStringLiteral("COFINS_PBC"),
                                 QStringLiteral("COFINS_VBC"),
                                 QStringLiteral("COFINS_VALIQ"),
                                 QStringLiteral("COFINS_VIMPOSTO"),
                                 QStringLiteral("COFINS_NATUREZA")};
    Transacao(conexao_, [&] {
        const QHash<int, Configuracao> cfg = LerConfiguracoes(conexao_);
        // The filter must match the one used for the pages, or the progress would not end at its
        // total. The cast drops the time of day, so coupons issued at any hour of the last day are
        // included.
        const int total = ContarItens(
            conexao_,
            QStringLiteral("select count(*) from TBCUPOMFISCALITEM i join TBCUPOMFISCAL c "
                           "on c.CUF_IDCPFISCAL = i.CFI_IDCPFISCAL "
                           "where cast(c.CUF_DTEMISSAO as date) between ? and ?"),
            inicio_, fim_);
        // Coupons have no series, so the constant 0 puts them all in one group and pages are split
        // by count alone.
        PaginasDeItens paginas(
            conexao_,
            QStringLiteral("select 0, c.CUF_IDCPFISCAL from TBCUPOMFISCAL c "
                           "where cast(c.CUF_DTEMISSAO as date) between :INICIO and :FIM "
                           "order by c.CUF_IDCPFISCAL"),
            QStringLiteral("select i.CFI_IDCPFISCAL, i.CFI_IDITEM, i.CFI_IDPRODUTO, "
                           "i.CFI_VLRTOTAL, i.%1 from TBCUPOMFISCALITEM i join TBCUPOMFISCAL c "
                           "on c.CUF_IDCPFISCAL = i.CFI_IDCPFISCAL "
                           "where i.CFI_IDCPFISCAL between :DE and :ATE "
                           "and c.CUF_IDCPFISCAL between :DE and :ATE "
                           "and cast(c.CUF_DTEMISSAO as date) between :INICIO and :FIM "
                           "order by i.CFI_IDCPFISCAL, i.CFI_IDITEM")
                .arg(colunas.join(QStringLiteral(", i."))),
            inicio_, fim_, documentosPorPagina_);
        // The keys are named in the order in which the coupon id and the item id end each queued
        // row.
        AtualizacaoEmBlocos u(conexao_, QStringLiteral("TBCUPOMFISCALITEM"), colunas,
                              {QStringLiteral("CFI_IDCPFISCAL"), QStringLiteral("CFI_IDITEM")});
        const QString texto = QStringLiteral("Processando ECF registro: %1 de %2");
        int n = 0;
        while (paginas.Proxima()) {
            for (Query& q = paginas.Itens(); !q.Eof(); q.Next()) {
                ++n;
                Item(texto, total, n);
                const int produto = q.Fields(2).AsInteger();
                const Currency valor = Moeda(q.Fields(3));
                const auto k = cfg.constFind(produto);
                // One product without a configuration stops the whole routine, and the rows
                // already sent in earlier blocks are not committed.
                if (k == cfg.constEnd()) {
                    throw platform::base::EErro(
                        QStringLiteral("Item da NFCE: Não encontrada configuração de imposto "
                                       "(ICMS, PIS, COFINS) para o produto \"%1\", verifique o "
                                       "cadastro do produto.")
                            .arg(produto));
                }
                auto [icmsBase, icmsValor] = Imposto(valor, k->icmsPbc, k->icmsAliquota);
                Currency icmsAliq = k->icmsAliquota;
                // With ICMS CST 60 the base, rate and value are written as zero, whatever the
                // configuration says, while ICMS_PBC still receives the configured percentage. The
                // CST is compared as a number, and one that is no integer stops the run here.
                if (CstInteiro(*k) == 60) {
                    icmsBase = icmsValor = icmsAliq = Currency();
                }
                const auto [pisBase, pisValor] = Imposto(valor, k->pisPbc, k->pisAliquota);
                const auto [cofBase, cofValor] = Imposto(valor, k->cofinsPbc, k->cofinsAliquota);
                // The first four fields are the two keys, the product and the total, so index 0 of
                // the list of columns is field 4.
                const auto f = [&q](int coluna) -> const platform::db::Field& {
                    return q.Fields(4 + coluna);
                };
                // Each column is compared with the helper that suits how it is stored; the nature
                // is a text in this table, hence GuardaTexto() where the notes use
                // GuardaNatureza(). A single difference sends the whole row, not just the changed
                // column.
                if (GuardaInteiro(f(0), k->cfop) && GuardaTexto(f(1), k->codCta) &&
                    GuardaInteiro(f(2), k->icmsOrigem) && Guarda(f(3), k->icmsCst) &&
                    Guarda(f(4), k->icmsPbc) && Guarda(f(5), icmsBase) && Guarda(f(6), icmsAliq) &&
                    Guarda(f(7), icmsValor) && Guarda(f(8), k->pisCst) && Guarda(f(9), k->pisPbc) &&
                    Guarda(f(10), pisBase) && Guarda(f(11), k->pisAliquota) &&
                    Guarda(f(12), pisValor) && GuardaTexto(f(13), k->natReceita) &&
                    Guarda(f(14), k->cofinsCst) && Guarda(f(15), k->cofinsPbc) &&
                    Guarda(f(16), cofBase) && Guarda(f(17), k->cofinsAliquota) &&
                    Guarda(f(18), cofValor) && GuardaTexto(f(19), k->natReceita)) {
                    continue;
                }
                // Twenty values in the order of the list of columns, then the two keys. The one
                // revenue nature of the product fills both the PIS and the COFINS column.
                u.Adicionar({k->cfop,
                             k->codCta,
                             k->icmsOrigem,
                             k->icmsCst,
                             V(k->icmsPbc),
                             V(icmsBase),
                             V(icmsAliq),
                             V(icmsValor),
                             k->pisCst,
                             V(k->pisPbc),
                             V(pisBase),
                             V(k->pisAliquota),
                             V(pisValor),
                             k->natReceita,
                             k->cofinsCst,
                             V(k->cofinsPbc),
                             V(cofBase),
                             V(k->cofinsAliquota),
                             V(cofValor),
                             k->natReceita,
                             q.Fields(0).Value(),
                             q.Fields(1).Value()});
            }
        }
        // Flushes the last block while the transaction is still open; the call after it is the
        // last point where a cancellation can prevent the commit.
        u.Concluir();
        Geral(QStringLiteral("Confirmando informações no banco de dados..."), 1, 1);
    });
}

// Follows the same steps as the coupons but writes PIS and COFINS columns only, leaves untaxed
// items alone and uses another CST for two CFOPs. Here too the order of the list below rules the
// comparison and the queued values.
void TRecalculoContribuicoes::RecalcularImpostosNFSaida() {
    const QStringList colunas = {QStringLiteral("NFSI_PIS_SITUACAO"),
                                 QStringLiteral("NFSI_PIS_ALIQUOTA"),
                                 QStringLiteral("NFSI_PIS_VLRBASE"),
                                 QStringLiteral("NFSI_PIS_VLRIMPOSTO"),
                                 QStringLiteral("NFSI_PIS_IDNATUREZA_RECEITA"),
                                 QStringLiteral("NFSI_COFINS_SITUACAO"),
                                 QStringLiteral("NFSI_COFINS_ALIQUOTA"),
                                 QStringLiteral("NFSI_COFINS_VLRBASE"),
                                 QStringLiteral("NFSI_COFINS_VLRIMPOSTO"),
                                 QStringLiteral("NFSI_COFINS_IDNATUREZA_RECEITA")};
    Transacao(conexao_, [&] {
        const QHash<int, Configuracao> cfg = LerConfiguracoes(conexao_);
        const int total = ContarItens(
            conexao_,
            QStringLiteral("select count(*) from TBNFSAIDAITEM i join TBNFSAIDA n "
                           "on n.NFS_SERIE = i.NFSI_SERIE and n.NFS_IDNFSAIDA = i.NFSI_IDNFSAIDA "
                           "where cast(n.NFS_DTEMISSAO as date) between ? and ?"),
            inicio_, fim_);
        // The series is the group because the item reading covers one series at a time: ids of
        // different series may overlap, and a range is only usable within one of them.
        PaginasDeItens paginas(
            conexao_,
            QStringLiteral("select n.NFS_SERIE, n.NFS_IDNFSAIDA from TBNFSAIDA n "
                           "where cast(n.NFS_DTEMISSAO as date) between :INICIO and :FIM "
                           "order by n.NFS_SERIE, n.NFS_IDNFSAIDA"),
            QStringLiteral("select i.NFSI_IDNFSAIDA, i.NFSI_SERIE, i.NFSI_IDNFSAIDAITEM, "
                           "i.NFSI_IDPRODUTO, i.NFSI_IDCFOP, i.NFSI_VLRTOTAL, i.%1 "
                           "from TBNFSAIDAITEM i join TBNFSAIDA n "
                           "on n.NFS_SERIE = i.NFSI_SERIE and n.NFS_IDNFSAIDA = i.NFSI_IDNFSAIDA "
                           "where i.NFSI_IDNFSAIDA between :DE and :ATE and i.NFSI_SERIE = :GRUPO "
                           "and n.NFS_IDNFSAIDA between :DE and :ATE and n.NFS_SERIE = :GRUPO "
                           "and cast(n.NFS_DTEMISSAO as date) between :INICIO and :FIM "
                           "order by i.NFSI_IDNFSAIDA, i.NFSI_IDNFSAIDAITEM")
                .arg(colunas.join(QStringLiteral(", i."))),
            inicio_, fim_, documentosPorPagina_);
        AtualizacaoEmBlocos u(conexao_, QStringLiteral("TBNFSAIDAITEM"), colunas,
                              {QStringLiteral("NFSI_IDNFSAIDA"), QStringLiteral("NFSI_SERIE"),
                               QStringLiteral("NFSI_IDNFSAIDAITEM")});
        const QString devolucao = QStringLiteral("99");
        const QString texto = QString::fromUtf8("Processando NF de Saída registro: %1 de %2");
        int n = 0;
        while (paginas.Proxima()) {
            for (Query& q = paginas.Itens(); !q.Eof(); q.Next()) {
                ++n;
                Item(texto, total, n);
                const int produto = q.Fields(3).AsInteger();
                const int cfop = q.Fields(4).AsInteger();
                const Currency valor = Moeda(q.Fields(5));
                const auto k = cfg.constFind(produto);
                if (k == cfg.constEnd()) {
                    throw platform::base::EErro(
                        QString::fromUtf8("Item da Nota Fiscal de Saída: Não encontrada "
                                          "configuração de imposto (ICMS, PIS, COFINS) para o "
                                          "produto \"%1\", verifique o cadastro do produto.")
                            .arg(produto));
                }
                // The result is not used, as no ICMS column is written here; the call is kept for
                // its check, so a product whose ICMS CST is no integer stops this routine as it
                // does the coupons'.
                CstInteiro(*k);
                const auto [pisBase, pisValor] = Imposto(valor, k->pisPbc, k->pisAliquota);
                const auto [cofBase, cofValor] = Imposto(valor, k->cofinsPbc, k->cofinsAliquota);
                // When both taxes together come to zero or less, the item keeps whatever it
                // already holds, old values included. This is decided before any comparison, so
                // such an item is never queued.
                if (pisValor + cofValor <= Currency()) {
                    continue;
                }
                // The CFOP tested is the one on the item itself, not the one configured for the
                // product. For these two codes both CSTs become 99, while rates, bases and values
                // stay as computed from the configuration.
                const bool retorno = cfop == 1202 || cfop == 1411;
                const QString& pisCst = retorno ? devolucao : k->pisCst;
                const QString& cofinsCst = retorno ? devolucao : k->cofinsCst;
                const auto f = [&q](int coluna) -> const platform::db::Field& {
                    return q.Fields(6 + coluna);
                };
                // The item's own fields take the first six places, so index 0 of the list is field
                // 6. A nature that is a text but no number fails the comparison and its row is
                // always queued.
                if (Guarda(f(0), pisCst) && Guarda(f(1), k->pisAliquota) && Guarda(f(2), pisBase) &&
                    Guarda(f(3), pisValor) && GuardaNatureza(f(4), *k) && Guarda(f(5), cofinsCst) &&
                    Guarda(f(6), k->cofinsAliquota) && Guarda(f(7), cofBase) &&
                    Guarda(f(8), cofValor) && GuardaNatureza(f(9), *k)) {
                    continue;
                }
                // The keys close the row as note id, series and item id, the order given to the
                // constructor above, which differs from the series-first order of the pages.
                u.Adicionar({pisCst, V(k->pisAliquota), V(pisBase), V(pisValor), k->natReceita,
                             cofinsCst, V(k->cofinsAliquota), V(cofBase), V(cofValor),
                             k->natReceita, q.Fields(0).Value(), q.Fields(1).Value(),
                             q.Fields(2).Value()});
            }
        }
        u.Concluir();
        Geral(QStringLiteral("Confirmando informações no banco de dados..."), 1, 1);
    });
}

void TRecalculoContribuicoes::MarcarNotasContribuicoes(bool entradas, bool saidas) {
    // With neither kind of note requested, no transaction is opened at all.
    if (!entradas && !saidas) {
        return;
    }
    Transacao(conexao_, [&] {
        // Each note of the period takes the flag of the highest CFOP among its lines' (the one a
        // reading by note and CFOP applies last, so mixed flags end the same way every run), in
        // one statement; a CFOP without a flag gives an empty one.
        if (saidas) {
            // With lines of CFOP 5102 and 5405, the note takes the flag of 5405. The exists clause
            // limits the update to notes with at least one line whose CFOP is registered; without
            // it the subquery would find no row for the others and set their flag to null, which
            // the coalesce inside it cannot prevent.
            Query u(conexao_);
            u.SetSQL(QStringLiteral(
                "update TBNFSAIDA n set n.NFS_SPEDCONTRIBUICOES = ("
                "select first 1 coalesce(c.SPED_CONTRIBUICOES, '') from TBNFSAIDAITEM i "
                "join TBCFOP c on c.CFOP_IDCFOP = i.NFSI_IDCFOP "
                "where i.NFSI_SERIE = n.NFS_SERIE and i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA "
                "order by i.NFSI_IDCFOP desc) "
                "where cast(n.NFS_DTEMISSAO as date) between ? and ? "
                "and exists (select 1 from TBNFSAIDAITEM i "
                "join TBCFOP c on c.CFOP_IDCFOP = i.NFSI_IDCFOP "
                "where i.NFSI_SERIE = n.NFS_SERIE and i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA)"));
            u.SetParamValues({inicio_, fim_});
            u.ExecSQL();
        }
        // Incoming notes are matched to their lines by id alone, with no series, and the period is
        // tested on NFE_DTENTRADA. When both kinds are requested they share this transaction, so a
        // failure here also keeps the outgoing notes' flags from being committed.
        if (entradas) {
            Query u(conexao_);
            u.SetSQL(QStringLiteral(
                "update TBNFENTRADA n set n.NFE_SPEDCONTRIBUICOES = ("
                "select first 1 coalesce(c.SPED_CONTRIBUICOES, '') from TBNFENTRADAITEM i "
                "join TBCFOP c on c.CFOP_IDCFOP = i.NFEI_IDCFOP "
                "where i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA order by i.NFEI_IDCFOP desc) "
                "where cast(n.NFE_DTENTRADA as date) between ? and ? "
                "and exists (select 1 from TBNFENTRADAITEM i "
                "join TBCFOP c on c.CFOP_IDCFOP = i.NFEI_IDCFOP "
                "where i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA)"));
            u.SetParamValues({inicio_, fim_});
            u.ExecSQL();
        }
    });
}

}  // namespace tools::efdcontrib
