/*
 * Rewrites the item rows or the payment rows of one stored coupon from the XML text the caller
 * passes in. Both rebuilds take the same path: load the note, start a transaction, check and lock
 * the coupon row, read the stored child rows, work out every new row in memory, and only then
 * write, read back, prepare the history and commit. A refusal is an exception that unwinds through
 * TransacaoReconstrucao, whose destructor rolls back. ConferirRegistroAtual has to run before
 * anything reads the note, because the later code takes Items(0) without counting again.
 */
#include "tools/xmlexport/consistency/store/reconstrucao_cupom.h"

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/checks/core/documento_fiscal.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/checks/store/itens_cupom.h"
#include "tools/xmlexport/checks/store/produto_item.h"
#include "tools/xmlexport/checks/store/registro_cupom.h"
#include "tools/xmlexport/consistency/store/correcao_auditada.h"
#include "tools/xmlexport/consistency/store/transacao_correcao.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVector>
#include <utility>

namespace tools::xmlexport {

using platform::base::Currency;
using platform::db::FieldType;

namespace {

// Marked noreturn, so callers need no else after a refusal. The exception leaves the rebuild
// through the destructor of its transaction, which undoes whatever was written until then.
[[noreturn]] void Recusar(const QString& mensagem) {
    throw EExportadorXML(mensagem);
}

// Keeps the Currency type inside the QVariant, so an amount reaches SetValue without passing
// through text or double. ParaColuna lets it through untouched because it converts only strings.
QVariant Moeda(Currency v) {
    return QVariant::fromValue(v);
}

// The note of the XML text the grid shows; a text that does not load holds no note.
void Carregar(dfe::nfe::TFxNFe& nfe, const QString& xml) {
    // Emptied first so that Count() afterwards speaks of this text alone.
    nfe.NotasFiscais().Clear();
    try {
        nfe.NotasFiscais().LoadFromString(xml.trimmed(), false);
    } catch (const std::exception&) {
        // A load that fails half way could leave a partial note behind; clearing turns every
        // failure into Count() == 0, which ConferirRegistroAtual refuses.
        nfe.NotasFiscais().Clear();
    }
}

QString ChaveDaNota(const dfe::nfe::TNFe& nota) {
    QString id = nota.infNFe.ID.trimmed();
    // The XML id is the access key behind the prefix "NFe", while the key compared with DFE_CHAVE
    // has no prefix, so "NFe35..." becomes "35...". An id without the prefix is returned as it is.
    if (id.startsWith(QLatin1String("NFe"))) {
        id.remove(0, 3);
    }
    return id;
}

// A value as the column takes it: codes read as text from the XML go into integer columns as
// numbers (null when they are none).
QVariant ParaColuna(const QVariant& valor, FieldType tipo) {
    if (valor.isNull() || !valor.isValid()) {
        return QVariant();
    }
    // Only text bound for an integer column is converted: " 060 " becomes 60, while "" or "N"
    // becomes null instead of an error from the database. Numbers and Currency values fall through
    // to the last return.
    if ((tipo == FieldType::SmallInt || tipo == FieldType::Integer || tipo == FieldType::BigInt) &&
        valor.typeId() == QMetaType::QString) {
        bool ok = false;
        const qlonglong n = valor.toString().trimmed().toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    return valor;
}

// The transaction of one rebuild: committed only at the end, rolled back otherwise (the
// history of a prepared entry then written as undone).
class TransacaoReconstrucao {
public:
    // The transaction starts with the object, so whatever is thrown after this declaration in a
    // rebuild is covered by the destructor.
    explicit TransacaoReconstrucao(platform::db::Connection& conexao) : transacao_(conexao) {
        transacao_.StartTransaction();
    }
    // After a successful commit the transaction is no longer active and nothing happens here. An
    // exception escaping a destructor would end the process, hence the catch of everything around
    // the rollback.
    ~TransacaoReconstrucao() {
        if (transacao_.Active()) {
            try {
                transacao_.Rollback();
            } catch (...) {
                // The failure that brought us here is the one the caller sees.
            }
        }
    }
    TTransacaoCorrecao& Transacao() { return transacao_; }
    // A commit whose outcome is not a closed transaction is undone and reported, never taken
    // for done.
    void Confirmar(platform::db::Connection& conexao) {
        transacao_.Commit();
        if (conexao.InTransaction()) {
            transacao_.Rollback();
            Recusar(QStringLiteral("Correcao nao confirmada pelo banco; nada foi alterado."));
        }
    }

private:
    TTransacaoCorrecao transacao_;
};

// Columns without which the items cannot be rebuilt. The other columns an item may carry, such as
// CFI_SITTRIBUTARIA or CFI_VLRDESCONTO, are optional and are dropped from the statement when the
// table lacks them.
const char* const kColunasItemObrigatorias[] = {
    "CFI_IDCPFISCAL", "CFI_IDITEM",      "CFI_IDPRODUTO", "CFI_CANCELADO",
    "CFI_QUANTIDADE", "CFI_VLRUNITARIO", "CFI_VLRTOTAL"};
// All five are named literally in the INSERT of ReconstruirPagamentos, so none of them is
// optional.
const char* const kColunasPagamento[] = {"CFF_IDCPFISCAL", "CFF_ITEM", "CFF_IDFINALIZADORA",
                                         "CFF_VALOR", "CFF_TROCO"};

QStringList Lista(const char* const* nomes, size_t n) {
    QStringList r;
    for (size_t i = 0; i < n; ++i) {
        r << QString::fromLatin1(nomes[i]);
    }
    return r;
}

// A stored row: column (upper case) to value.
using TLinha = QHash<QString, QVariant>;

}  // namespace

void ConferirRegistroAtual(platform::db::Connection& conexao, TTransacaoCorrecao& transacao,
                           dfe::nfe::TFxNFe& nfe, qint64 idCupom) {
    // The row lock taken below lasts only as long as the transaction; without an active one the
    // checks would prove nothing about the later writes.
    if (!transacao.Active()) {
        Recusar(QStringLiteral("Historico exige transacao ativa."));
    }
    if (nfe.NotasFiscais().Count() != 1) {
        Recusar(QStringLiteral("XML sem uma nota valida."));
    }
    const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
    const QString chave = ChaveDaNota(nota);
    // The environment's text code is turned into a zero-based number: "2" is passed on as 1.
    const int ambiente = dfe::TipoAmbienteToStr(nota.Ide.tpAmb).toInt() - 1;
    QString motivo;
    // Key and issuer come from the note itself, so this step judges the XML on its own. The
    // comparison with the stored columns follows once the row is locked.
    if (!ValidarDocumentoFiscal(nfe, chave, nota.Emit.CNPJCPF, motivo, ambiente)) {
        Recusar(motivo);
    }
    platform::db::Query q(conexao);
    // WITH LOCK holds the row until the transaction ends, so key, XML, protocol and status cannot
    // be changed by others between these checks and the commit.
    q.SetSQL(
        QStringLiteral("SELECT DFE_CHAVE, DFE_XML, DFE_PROTOCOLO, DFE_STATUS, CUF_CANCELADO FROM "
                       "TBCUPOMFISCAL WHERE CUF_IDCPFISCAL=:ID WITH LOCK"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
    q.Open();
    if (q.Eof()) {
        Recusar(QStringLiteral("Registro nao localizado para correcao."));
    }
    const QString chaveGravada = q.Fields(0).AsString().trimmed();
    const QString xmlGravado = QString::fromUtf8(q.Fields(1).AsBytes()).trimmed();
    const QString protocoloGravado = q.Fields(2).AsString().trimmed();
    // Null is kept apart from the number, so a coupon without status is refused whatever AsInteger
    // returns for it.
    const bool semStatus = q.Fields(3).IsNull();
    const int status = q.Fields(3).AsInteger();
    const QString cancelado = q.Fields(4).AsString().trimmed();
    q.Close();

    dfe::nfe::TFxNFe gravada;
    // The stored text goes through the same trimming and loading as the caller's, so outer
    // whitespace makes no difference. Stored text that does not load leaves no note and is refused
    // with the same message as a changed one.
    Carregar(gravada, xmlGravado);
    if (gravada.NotasFiscais().Count() != 1 || gravada.NotasFiscais().Items(0).XMLOriginal() !=
                                                   nfe.NotasFiscais().Items(0).XMLOriginal()) {
        Recusar(QStringLiteral("XML foi alterado; recarregue antes de corrigir."));
    }
    // The columns are checked as well as the XML, since the stored text may be unchanged while
    // DFE_CHAVE or DFE_PROTOCOLO no longer agrees with it.
    if (chaveGravada != chave || protocoloGravado != nota.procNFe.nProt.trimmed()) {
        Recusar(QStringLiteral(
            "Registro foi alterado ou diverge do XML; recarregue antes de corrigir."));
    }
    // Status 100 is an authorised note and 150 one authorised after the deadline; another status,
    // such as 110 for a denied note, is refused, as is a null one.
    if (cancelado == QLatin1String("S") || semStatus || (status != 100 && status != 150)) {
        Recusar(QStringLiteral(
            "Somente nota autorizada e ativa permite reconstruir dados comerciais."));
    }
}

void ReconstruirItens(platform::db::Connection& conexao, const QString& xml, qint64 idCupom,
                      const QString& /*execucao*/, const TAntesDoCommit& antesDoCommit) {
    dfe::nfe::TFxNFe nfe;
    Carregar(nfe, xml);
    TransacaoReconstrucao t(conexao);
    // First of the checks: it locks the coupon row and proves that the reader holds exactly one
    // note, which Items(0) below relies on.
    ConferirRegistroAtual(conexao, t.Transacao(), nfe, idCupom);
    ConferirVinculosDuplicado(conexao, idCupom);
    VerificarDependentes(conexao, &t.Transacao(), QStringLiteral("TBCUPOMFISCALITEM"),
                         QStringLiteral("CFI_IDCPFISCAL"), idCupom);
    ExigirCampos(conexao, QStringLiteral("TBCUPOMFISCALITEM"),
                 Lista(kColunasItemObrigatorias, std::size(kColunasItemObrigatorias)));

    // The items as stored, locked, and the table's columns with their types.
    QHash<QString, FieldType> colunas;
    // Stored rows by CFI_IDITEM. They serve only to recover a tax code the XML does not determine;
    // quantities and values are not taken from them.
    QHash<qint64, TLinha> gravados;
    {
        platform::db::Query q(conexao);
        q.SetSQL(
            QStringLiteral("SELECT * FROM TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL=:ID ORDER "
                           "BY CFI_IDITEM WITH LOCK"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        q.Open();
        // Columns are collected outside the row loop, so a coupon with no stored items still
        // yields them. Upper-case names make the lookups by literal name match.
        for (int i = 0; i < q.FieldCount(); ++i) {
            colunas.insert(q.Fields(i).Name().trimmed().toUpper(), q.Fields(i).Type());
        }
        for (; !q.Eof(); q.Next()) {
            TLinha linha;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const auto& f = q.Fields(i);
                linha.insert(f.Name().trimmed().toUpper(), f.IsNull() ? QVariant() : f.Value());
            }
            gravados.insert(linha.value(QStringLiteral("CFI_IDITEM")).toLongLong(), linha);
        }
        q.Close();
    }

    const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
    const int total = nota.Det.Count();
    if (total == 0) {
        Recusar(QStringLiteral("XML sem itens para reconstruir."));
    }
    // Without this column there is no stored code to fall back on, and an item whose code the XML
    // does not give is refused.
    const bool temSituacao = colunas.contains(QStringLiteral("CFI_SITTRIBUTARIA"));
    // Every item is built before anything is written.
    QVector<QList<std::pair<QString, QVariant>>> itens;
    for (int i = 0; i < total; ++i) {
        const int n = i + 1;
        const auto& prod = nota.Det.Items(i).Prod;
        const qint64 produto = LocalizarProduto(conexao, prod.cProd, prod.cEAN);
        QString situacao = SituacaoTributariaItem(nfe, i);
        // The stored code is reused only if the same position holds the same product. With product
        // 2 at position 2 and stored code "F", "F" is kept; with product 6 stored there, the code
        // belongs to something else and the item is refused. The null test matters because a null
        // product would read as 0.
        if (situacao.isEmpty() && temSituacao) {
            const auto g = gravados.constFind(n);
            if (g != gravados.constEnd() &&
                g->value(QStringLiteral("CFI_IDPRODUTO")).toLongLong() == produto &&
                !g->value(QStringLiteral("CFI_IDPRODUTO")).isNull()) {
                situacao = g->value(QStringLiteral("CFI_SITTRIBUTARIA")).toString().trimmed();
            }
        }
        if (situacao.isEmpty()) {
            Recusar(QStringLiteral("XML nao permite reconstruir classificacao interna do item ") +
                    QString::number(n) + QStringLiteral(" sem inventar aliquota."));
        }
        // The quantity must be above zero, but a unit price of zero is accepted.
        if (prod.qCom <= Currency() || prod.vUnCom < 0) {
            Recusar(QStringLiteral("Quantidade ou preco invalido no XML."));
        }
        // The total is gross minus discount plus surcharge: 10.00 - 1.00 + 0.50 gives 9.50. The
        // two RATEIO columns are set to zero explicitly because an update keeps the old value of
        // columns it does not name.
        QList<std::pair<QString, QVariant>> item{
            {QStringLiteral("CFI_IDCPFISCAL"), idCupom},
            {QStringLiteral("CFI_IDITEM"), n},
            {QStringLiteral("CFI_IDPRODUTO"), produto},
            {QStringLiteral("CFI_SITTRIBUTARIA"), situacao},
            {QStringLiteral("CFI_CANCELADO"), QStringLiteral("N")},
            {QStringLiteral("CFI_QUANTIDADE"), Moeda(prod.qCom)},
            {QStringLiteral("CFI_VLRUNITARIO"), Moeda(Currency::FromDoubleBankers(prod.vUnCom))},
            {QStringLiteral("CFI_VLRTOTAL"), Moeda(prod.vProd - prod.vDesc + prod.vOutro)},
            {QStringLiteral("CFI_VLRDESCONTO"), Moeda(prod.vDesc)},
            {QStringLiteral("CFI_VLRACRESCIMO"), Moeda(prod.vOutro)},
            {QStringLiteral("CFI_VLRACRESCIMO_RATEIO"), Moeda(Currency())},
            {QStringLiteral("CFI_VLRDESCONTO_RATEIO"), Moeda(Currency())},
        };
        for (const char* nome : kColunasTributarias) {
            const QString coluna = QString::fromLatin1(nome);
            // Tax columns differ between databases; one the table lacks is skipped, not refused.
            if (colunas.contains(coluna)) {
                item.append({coluna, ValorTributarioItem(nfe, i, coluna)});
            }
        }
        itens.append(item);
    }

    // Has to be taken before the first write, since RegistrarHistorico receives it as the state
    // before the change.
    const QString antes = InstantaneoCupom(conexao, idCupom);
    for (const auto& item : itens) {
        // Only our own column names, each one the table has; every value bound.
        QStringList nomes;
        QVariantList valores;
        for (const auto& [coluna, valor] : item) {
            if (colunas.contains(coluna)) {
                nomes << coluna;
                valores << ParaColuna(valor, colunas.value(coluna));
            }
        }
        QStringList parametros;
        // Each parameter bears its column's name, so the binding loop below can use the same list
        // for both.
        for (const QString& n : nomes) {
            parametros << QLatin1Char(':') + n;
        }
        platform::db::Query q(conexao);
        // The pair of coupon and position decides between update and insert, so a coupon with one
        // stored row and three XML items gets one update and two inserts. On an updated row,
        // columns outside the list keep their stored values.
        q.SetSQL(QStringLiteral("UPDATE OR INSERT INTO TBCUPOMFISCALITEM (") +
                 nomes.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                 parametros.join(QLatin1Char(',')) +
                 QStringLiteral(") MATCHING(CFI_IDCPFISCAL,CFI_IDITEM)"));
        for (int i = 0; i < nomes.size(); ++i) {
            // Clear binds NULL, which also wipes a value the row held before.
            if (valores[i].isNull()) {
                q.ParamByName(nomes[i]).Clear();
            } else {
                q.ParamByName(nomes[i]).SetValue(valores[i]);
            }
        }
        q.ExecSQL();
        // Anything but one row, for instance two stored rows sharing coupon and position, stops
        // the rebuild.
        if (q.RowsAffected() != 1) {
            Recusar(QStringLiteral("Quantidade inesperada de itens alterados."));
        }
    }
    {
        platform::db::Query q(conexao);
        // With three XML items, stored positions 4 and 5 go, as would a 0 or a negative one.
        q.SetSQL(
            QStringLiteral("DELETE FROM TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL=:ID AND "
                           "(CFI_IDITEM<1 OR CFI_IDITEM>:ULTIMO)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        q.ParamByName(QStringLiteral("ULTIMO")).SetAsInteger(total);
        q.ExecSQL();
    }
    QString motivo;
    // Reads inside the same transaction, so it sees the rows just written although they are not
    // committed yet.
    if (!ConferirItensCupom(conexao, nfe, motivo, idCupom)) {
        Recusar(QStringLiteral("Conferencia final dos itens: ") + motivo);
    }
    // Prepared while the transaction is still open and tied to it, so its outcome can be recorded
    // as confirmed or undone.
    RegistrarHistorico(conexao, &t.Transacao(), idCupom, QStringLiteral("RECONSTRUIR_ITENS"),
                       QStringLiteral("Reconstrucao completa a partir do XML confirmado"), antes);
    // An empty std::function must not be called, as it would throw. An exception from the callback
    // undoes all the writes above.
    if (antesDoCommit) {
        antesDoCommit();
    }
    t.Confirmar(conexao);
}

// Works in the same phases as ReconstruirItens, but replaces the rows by deleting and inserting
// them. The stored methods therefore have to be read, and every XML payment resolved, before the
// delete.
void ReconstruirPagamentos(platform::db::Connection& conexao, const QString& xml, qint64 idCupom,
                           const QString& /*execucao*/, const TAntesDoCommit& antesDoCommit) {
    dfe::nfe::TFxNFe nfe;
    Carregar(nfe, xml);
    TransacaoReconstrucao t(conexao);
    ConferirRegistroAtual(conexao, t.Transacao(), nfe, idCupom);
    VerificarDependentes(conexao, &t.Transacao(), QStringLiteral("TBCUPOMFISCALFINALIZADORA"),
                         QStringLiteral("CFF_IDCPFISCAL"), idCupom);
    ExigirCampos(conexao, QStringLiteral("TBCUPOMFISCALFINALIZADORA"),
                 Lista(kColunasPagamento, std::size(kColunasPagamento)));
    ExigirCampos(conexao, QStringLiteral("TBFINALIZADORA"), {QStringLiteral("FIN_IDFINALIZADORA")});
    // Checked apart from the required columns so that the refusal can tell the user to configure
    // the catalogue.
    if (!CampoExiste(conexao, QStringLiteral("TBFINALIZADORA"),
                     QStringLiteral("FIN_IDPGTO_NFCE"))) {
        Recusar(QStringLiteral(
            "Catalogo de finalizadoras sem mapeamento NFC-e; configure antes de reconstruir."));
    }

    // The payments as stored, locked: method by position.
    QHash<qint64, qint64> metodosGravados;
    {
        platform::db::Query q(conexao);
        q.SetSQL(
            QStringLiteral("SELECT * FROM TBCUPOMFISCALFINALIZADORA WHERE CFF_IDCPFISCAL=:ID "
                           "ORDER BY CFF_ITEM WITH LOCK"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const auto& metodo = q.FieldByName(QStringLiteral("CFF_IDFINALIZADORA"));
            // A stored payment without method is left out, so its position counts as having none
            // to fall back on.
            if (!metodo.IsNull()) {
                metodosGravados.insert(q.FieldByName(QStringLiteral("CFF_ITEM")).AsLargeInt(),
                                       metodo.AsLargeInt());
            }
        }
        q.Close();
    }

    const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
    const Currency troco = nota.pag.vTroco;
    if (nota.pag.Count() == 0 || troco < Currency()) {
        Recusar(QStringLiteral("XML sem pagamentos validos."));
    }
    struct Pagamento {
        qint64 metodo;
        Currency valor;
    };
    QVector<Pagamento> pagamentos;
    Currency soma;
    for (int i = 0; i < nota.pag.Count(); ++i) {
        const int n = i + 1;
        const auto& pag = nota.pag.Items(i);
        // The text code becomes a number to match the catalogue column: "03" looks for 3.
        const int tipo = dfe::nfe::TipoPagamentoToStr(pag.tPag).toInt();
        QList<qint64> candidatos;
        {
            platform::db::Query q(conexao);
            q.SetSQL(QStringLiteral(
                "SELECT FIN_IDFINALIZADORA FROM TBFINALIZADORA WHERE FIN_IDPGTO_NFCE=:TIPO"));
            q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
            for (q.Open(); !q.Eof(); q.Next()) {
                candidatos << q.Fields(0).AsLargeInt();
            }
            q.Close();
        }
        qint64 metodo = 0;
        // A single candidate wins even if another method is stored. Among several, the one stored
        // at this position is kept if it is a candidate: with tPag 3 mapped to methods 3 and 4, a
        // stored 4 stays 4, while a stored 1 leaves the choice open.
        if (candidatos.size() == 1) {
            metodo = candidatos.first();
        } else if (metodosGravados.contains(n) && candidatos.contains(metodosGravados.value(n))) {
            metodo = metodosGravados.value(n);
        }
        // Zero stands for no method found, so a catalogue id of 0 cannot be used either.
        if (metodo == 0) {
            Recusar(QStringLiteral("Finalizadora ausente ou ambigua para tPag=") +
                    QString::number(tipo));
        }
        if (pag.vPag < Currency()) {
            Recusar(QStringLiteral("Pagamento negativo no XML."));
        }
        soma += pag.vPag;
        pagamentos.append({metodo, pag.vPag});
    }
    const Currency liquido = soma - troco;
    // Payments of 50.00 and 30.00 with 5.00 change give 75.00, which must match the note's total.
    // Change above the sum is tested on its own, since 10.00 - 20.00 would agree with a total of
    // -10.00.
    if (troco > soma || !ValoresEquivalentes(liquido, nota.Total.ICMSTot.vNF)) {
        Recusar(QStringLiteral("Pagamentos liquidos do XML diferem do total da nota."));
    }

    const QString antes = InstantaneoCupom(conexao, idCupom);
    {
        platform::db::Query q(conexao);
        q.SetSQL(QStringLiteral("DELETE FROM TBCUPOMFISCALFINALIZADORA WHERE CFF_IDCPFISCAL=:ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        q.ExecSQL();
    }
    for (int i = 0; i < pagamentos.size(); ++i) {
        platform::db::Query q(conexao);
        q.SetSQL(
            QStringLiteral("INSERT INTO TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL,CFF_ITEM,"
                           "CFF_IDFINALIZADORA,CFF_VALOR,CFF_TROCO) VALUES (:ID,:ITEM,"
                           ":FINALIZADORA,:VALOR,:TROCO)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        // Positions are numbered anew from 1 in XML order, whatever numbers the deleted rows had.
        q.ParamByName(QStringLiteral("ITEM")).SetAsInteger(i + 1);
        q.ParamByName(QStringLiteral("FINALIZADORA")).SetAsInteger(pagamentos[i].metodo);
        q.ParamByName(QStringLiteral("VALOR")).SetValue(Moeda(pagamentos[i].valor));
        // The change goes on one row only; repeated on each, it would be subtracted several times
        // by the sum below.
        q.ParamByName(QStringLiteral("TROCO")).SetValue(Moeda(i == 0 ? troco : Currency()));
        q.ExecSQL();
    }
    {
        platform::db::Query q(conexao);
        // For 50.00 with 5.00 change and 30.00 with none this reads two rows and 75.00. COALESCE
        // turns the null sum of an empty set into 0.
        q.SetSQL(
            QStringLiteral("SELECT COUNT(*) AS QTD, COALESCE(SUM(CFF_VALOR-CFF_TROCO),0) AS "
                           "TOTAL FROM TBCUPOMFISCALFINALIZADORA WHERE CFF_IDCPFISCAL=:ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        q.Open();
        const qint64 quantidade = q.Fields(0).AsLargeInt();
        const Currency lido = q.Fields(1).AsCurrency();
        q.Close();
        if (quantidade != pagamentos.size() || !ValoresEquivalentes(lido, liquido)) {
            Recusar(QStringLiteral("Conferencia final dos pagamentos falhou."));
        }
    }
    RegistrarHistorico(conexao, &t.Transacao(), idCupom, QStringLiteral("RECONSTRUIR_PAGAMENTOS"),
                       QStringLiteral("Reconstrucao completa de pagamentos a partir do XML"),
                       antes);
    if (antesDoCommit) {
        antesDoCommit();
    }
    // Last step: until it returns, a failure in the read-back, the history or the callback still
    // leaves the old payments in place.
    t.Confirmar(conexao);
}

}  // namespace tools::xmlexport
