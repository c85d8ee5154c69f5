/*
 * Compares a coupon's stored item rows with the items of the one note loaded in nfe. The rows are
 * first copied into memory, then paired with the XML items by position, and the first item with a
 * divergence ends the comparison. Within an item the checks run from product to tax columns, and a
 * later failure replaces the reason of an earlier one. Divergences come back as false plus motivo,
 * while a product that cannot be resolved leaves as an exception from LocalizarProduto.
 */
#include "tools/xmlexport/checks/store/itens_cupom.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/currency.h"
#include "platform/db/query.h"
#include "tools/xmlexport/checks/core/documento_fiscal.h"
#include "tools/xmlexport/checks/store/produto_item.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"

#include <QHash>
#include <QVector>

namespace tools::xmlexport {

using platform::base::Currency;

namespace {

constexpr qint64 kTolerancia = 1;  // 0.0001 in Currency's raw units

// A row as read: column name (upper case) to value, null kept as null.
using TLinha = QHash<QString, QVariant>;

// Text that Parse rejects becomes zero, so the tax checks below test for null before converting.
Currency ComoMoeda(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        return v.value<Currency>();
    }
    return Currency::Parse(v.toString()).value_or(Currency());
}

// Subtracts the smaller from the larger, so the difference is never negative; a difference equal
// to the tolerance still passes.
bool Proximos(Currency a, Currency b, qint64 tolerancia) {
    const Currency d = a > b ? a - b : b - a;
    return d.Raw() <= tolerancia;
}

}  // namespace

bool ConferirItensCupom(platform::db::Connection& conexao, dfe::nfe::TFxNFe& nfe, QString& motivo,
                        qint64 idCupom) {
    motivo.clear();
    if (nfe.NotasFiscais().Count() != 1) {
        motivo = QStringLiteral("XML sem nota para conferir os itens");
        return false;
    }
    QVector<TLinha> linhas;
    {
        // The inner block ends this query before LocalizarProduto starts its own on the same
        // connection.
        platform::db::Query q(conexao);
        q.SetSQL(
            QStringLiteral("SELECT * FROM TBCUPOMFISCALITEM WHERE CFI_IDCPFISCAL=:ID AND "
                           "CFI_CANCELADO='N' ORDER BY CFI_IDITEM"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        for (q.Open(); !q.Eof(); q.Next()) {
            TLinha linha;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const auto& f = q.Fields(i);
                // SELECT * lets the columns vary between databases. A null still gets its key, so
                // contains tells a column that the table lacks from one that is merely empty.
                linha.insert(f.Name().trimmed().toUpper(), f.IsNull() ? QVariant() : f.Value());
            }
            linhas.append(linha);
        }
        q.Close();
    }
    const auto& itens = nfe.NotasFiscais().Items(0).NFe().Det;
    // The counts must match before rows are paired by position, or linhas[n] could run past the
    // end. A note without items fails even when the coupon has none.
    if (itens.Count() == 0 || linhas.size() != itens.Count()) {
        motivo = QStringLiteral("Quantidade de itens diferente do XML");
        return false;
    }
    for (int n = 0; n < itens.Count(); ++n) {
        const TLinha& linha = linhas[n];
        const auto& prod = itens.Items(n).Prod;
        QString razao;
        // LocalizarProduto returns ids above zero, so a row without a product, read as 0, cannot
        // match.
        if (linha.value(QStringLiteral("CFI_IDPRODUTO")).toLongLong() !=
            LocalizarProduto(conexao, prod.cProd, prod.cEAN)) {
            razao = QStringLiteral("Produto do registro difere do XML");
        }
        if (!Proximos(ComoMoeda(linha.value(QStringLiteral("CFI_QUANTIDADE"))), prod.qCom,
                      kTolerancia)) {
            razao = QStringLiteral("Quantidade comercial divergente");
        }
        // The XML value is converted from double to Currency before comparing. Against 10, a
        // stored 10.0001 passes and 10.0002 fails.
        if (!Proximos(ComoMoeda(linha.value(QStringLiteral("CFI_VLRUNITARIO"))),
                      Currency::FromDoubleBankers(prod.vUnCom), kTolerancia)) {
            razao = QStringLiteral("Valor unitario divergente");
        }
        // The row holds the net total: vProd 10.00, vDesc 1.00 and vOutro 0.50 call for 9.50.
        if (!ValoresEquivalentes(ComoMoeda(linha.value(QStringLiteral("CFI_VLRTOTAL"))),
                                 prod.vProd - prod.vDesc + prod.vOutro)) {
            razao = QStringLiteral("Total do item divergente");
        }
        const QString situacao = SituacaoTributariaItem(nfe, n);
        if (!situacao.isEmpty() && linha.contains(QStringLiteral("CFI_SITTRIBUTARIA")) &&
            linha.value(QStringLiteral("CFI_SITTRIBUTARIA")).toString().trimmed() != situacao) {
            razao = QStringLiteral("Classificacao tributaria divergente");
        }
        for (const char* nome : kColunasTributarias) {
            const QString coluna = QString::fromLatin1(nome);
            if (!linha.contains(coluna)) {
                continue;
            }
            const QVariant doXml = ValorTributarioItem(nfe, n, coluna);
            // The XML yields no value for this column, so whatever the row holds is accepted.
            if (!doXml.isValid()) {
                continue;
            }
            const QVariant doBanco = linha.value(coluna);
            // Codes are compared as integers, so a stored 041 equals 41. Null or non-numeric text
            // counts as a divergence, not as code 0.
            if (coluna.contains(QLatin1String("CST")) || coluna == QLatin1String("ICMS_ORIGEM")) {
                bool okBanco = false;
                bool okXml = false;
                const int a = doBanco.toString().trimmed().toInt(&okBanco);
                const int b = doXml.toString().trimmed().toInt(&okXml);
                if (doBanco.isNull() || !okBanco || !okXml || a != b) {
                    razao = QStringLiteral("Codigo tributario divergente: ") + coluna;
                }
            } else if (coluna.contains(QLatin1String("VALIQ"))) {
                // These columns are held to 0.0001, unlike the last branch with its looser
                // ValoresEquivalentes. Null fails instead of passing as zero.
                if (doBanco.isNull() ||
                    !Proximos(ComoMoeda(doBanco), ComoMoeda(doXml), kTolerancia)) {
                    razao = QStringLiteral("Valor/aliquota tributaria divergente: ") + coluna;
                }
            } else if (doBanco.isNull() ||
                       !ValoresEquivalentes(ComoMoeda(doBanco), ComoMoeda(doXml))) {
                razao = QStringLiteral("Valor/aliquota tributaria divergente: ") + coluna;
            }
        }
        if (!razao.isEmpty()) {
            // The number is the position among the rows read, not CFI_IDITEM: if item 2 is
            // cancelled, a divergence in the row of item 3 is reported as item 2.
            motivo = razao + QStringLiteral(" no item ") + QString::number(n + 1);
            return false;
        }
    }
    return true;
}

}  // namespace tools::xmlexport
