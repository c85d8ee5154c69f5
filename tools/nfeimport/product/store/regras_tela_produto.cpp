/*
 * Applies the field rules of the product screen to the row held by the registration object, the
 * one state the methods share. A rule that can refuse does its check first and throws DbError with
 * the user's message, so the column it guards keeps its old value; otherwise the result goes back
 * through DefinirValor. Lookups run through the registration's session, and the lambdas given to
 * PrepararFicha hand their results back in captured locals that are read right after the call. The
 * two free functions at the end need no registration: they read the web search template and fill
 * in the description.
 */
#include "tools/nfeimport/product/store/regras_tela_produto.h"

#include "platform/base/ini_file.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "tools/nfeimport/note/store/utilitarios_banco.h"
#include "tools/nfeimport/product/store/cadastro_produto_importacao.h"

#include <QDir>
#include <QLocale>
#include <QUrl>

namespace tools::nfeimport {

using platform::base::Currency;
using platform::db::DbError;
using products::TDetalheProduto;
namespace t = textos_tela_produto;

namespace {

// Null and blank text both come back empty, so a flag column can be compared without a null test.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A figure read as a number in the local format (0 when it is none).
double NumeroLocal(const QVariant& v) {
    if (v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().ToDouble();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return d;
    // Reached when the plain conversion fails: "3,5" is no number for QVariant, but a locale with
    // a decimal comma reads it as 3.5.
    const double local = QLocale().toDouble(v.toString().trimmed(), &ok);
    return ok ? local : 0;
}

}  // namespace

// The row found by the situation's letter decides the controls through its two S flags. When no
// row is found the texts stay empty, which gives service off, NCM and CFOP on and the rate off.
// Without editando the method stops there and writes nothing.
TEstadoSituacaoTributaria TRegrasTelaProduto::SituacaoTributaria(const QString& situacao,
                                                                 bool editando) {
    QString servico, tributa, letra;
    cadastro_.Sessao().PrepararFicha([&](platform::db::Connection& c) {
        platform::db::Query q(c);
        q.Open(QStringLiteral("select SIT_SERVICO, SIT_IDSITTRIBUTARIA, SIT_TRIBUTA from "
                              "TBSITTRIBUTARIA where SIT_IDSITTRIBUTARIA = ?"),
               {situacao.trimmed()});
        if (!q.Eof()) {
            servico = q.Fields(0).AsString().trimmed();
            letra = q.Fields(1).AsString().trimmed();
            tributa = q.Fields(2).AsString().trimmed();
        }
        q.Close();
    });
    TEstadoSituacaoTributaria estado;
    const bool ehServico = servico == QLatin1String("S");
    estado.TipoServico = ehServico;
    estado.NCMCFOP = !ehServico;
    estado.Aliquota = tributa == QLatin1String("S");
    if (!editando)
        return estado;
    // A service gets fixed NCM and CST codes and returns early, so the clearing further down never
    // touches its service type and rates.
    if (ehServico) {
        cadastro_.DefinirValor(QStringLiteral("PROD_CODNCM"), QStringLiteral("00"));
        cadastro_.DefinirValor(QStringLiteral("PROD_IDCSTB"), QStringLiteral("90"));
        return estado;
    }
    // Looked up by the letter read from the table, not by the argument, so a situation that was
    // not found leaves the CST alone. "F" gives "60".
    static const QHash<QString, QString> cst{{"I", "40"}, {"N", "41"}, {"F", "60"}, {"T", "00"}};
    if (cst.contains(letra))
        cadastro_.DefinirValor(QStringLiteral("PROD_IDCSTB"), cst.value(letra));
    // Without tax both rates become a zero Currency, not null, while the service type becomes
    // null.
    if (!estado.Aliquota) {
        cadastro_.DefinirValor(QStringLiteral("PROD_IDTIPOSERVICO"), QVariant());
        cadastro_.DefinirValor(QStringLiteral("PROD_ICME"), QVariant::fromValue(Currency()));
        cadastro_.DefinirValor(QStringLiteral("PROD_ICMS"), QVariant::fromValue(Currency()));
    }
    return estado;
}

void TRegrasTelaProduto::Descricao(const QString& texto) {
    const QString descricao = texto.trimmed();
    // Empty text skips the lookup, so blank descriptions are not counted as repeats of one
    // another.
    if (!descricao.isEmpty() && !cadastro_.Empresa().PermiteDescricaoRepetida) {
        int outro = 0;
        cadastro_.Sessao().PrepararFicha([&](platform::db::Connection& c) {
            // The row's own id is left out of the search, so keeping its description is no repeat.
            // A row with no id yet uses 0 instead, because a comparison with null in SQL would
            // match nothing.
            outro =
                c.ExecScalar(QStringLiteral("select first 1 PROD_IDPRODUTO from TBPRODUTO "
                                            "where PROD_DESCRICAO = ? and PROD_IDPRODUTO <> "
                                            "? order by PROD_IDPRODUTO"),
                             {descricao, cadastro_.Valor(QStringLiteral("PROD_IDPRODUTO")).isNull()
                                             ? QVariant(0)
                                             : cadastro_.Valor(QStringLiteral("PROD_IDPRODUTO"))})
                    .toInt();
        });
        // The id is padded to five digits, so product 123 is named as 00123.
        if (outro > 0)
            throw DbError(t::kDescricaoRepetida.arg(outro, 5, 10, QLatin1Char('0')));
    }
    cadastro_.DefinirValor(QStringLiteral("PROD_DESCRICAO"), descricao);
}

// Type "09" changes just the situation column. The CST and NCM of a service come from
// SituacaoTributaria, which the caller has to run afterwards.
void TRegrasTelaProduto::TipoItem(const QString& tipo) {
    cadastro_.DefinirValor(QStringLiteral("PROD_TIPOITEM"), tipo.trimmed());
    if (tipo.trimmed() == QLatin1String("09"))
        cadastro_.DefinirValor(QStringLiteral("PROD_IDSITTRIBUTARIA"), QStringLiteral("S"));
}

int TRegrasTelaProduto::TipoServico(const QString& texto) {
    bool ok = false;
    int codigo = texto.trimmed().toInt(&ok);
    if (!ok)
        codigo = 0;
    // Codes of 0 or less skip the lookup and are stored as null, though the number itself is
    // returned: "-3" stores null and returns -3.
    if (codigo > 0 && !cadastro_.Sessao().TipoServicoExiste(codigo))
        throw DbError(t::kTipoServicoNaoCadastrado);
    cadastro_.DefinirValor(QStringLiteral("PROD_IDTIPOSERVICO"),
                           codigo > 0 ? QVariant(codigo) : QVariant());
    return codigo;
}

void TRegrasTelaProduto::Balanca(bool marcado) {
    cadastro_.DefinirValor(QStringLiteral("PROD_BALANCA"),
                           marcado ? QStringLiteral("S") : QStringLiteral("N"));
    // The dependent fields are reset when the flag is cleared as well as when it is set.
    cadastro_.DefinirValor(QStringLiteral("PROD_PESADO"), QStringLiteral("N"));
    cadastro_.DefinirValor(QStringLiteral("PROD_VALIDADE"), QVariant());
    cadastro_.DefinirValor(QStringLiteral("PROD_RECEITA"), QVariant());
}

void TRegrasTelaProduto::ProducaoPropria(bool marcado) {
    // The refusal applies to marking alone; unmarking goes through even for a dismantlable
    // product.
    if (marcado &&
        Texto(cadastro_.Valor(QStringLiteral("PROD_DESMEMBRAVEL"))) == QLatin1String("S"))
        throw DbError(t::kProducaoPropriaDesmembravel);
    cadastro_.DefinirValor(QStringLiteral("PROD_IPPT"),
                           marcado ? QStringLiteral("P") : QStringLiteral("T"));
}

// Entries minus exits, a null counting as 0: 8 in and 3 out give 5.
double TRegrasTelaProduto::EstoqueAtual() {
    if (cadastro_.Novo())
        return 0;
    return NumeroLocal(cadastro_.Valor(QStringLiteral("PROD_QTENTRADAS"))) -
           NumeroLocal(cadastro_.Valor(QStringLiteral("PROD_QTSAIDAS")));
}

Currency TRegrasTelaProduto::CustoMedio() {
    if (cadastro_.Novo())
        return {};
    return cadastro_.Sessao().CustoMedio(cadastro_.Valor(QStringLiteral("PROD_IDPRODUTO")).toInt());
}

void TRegrasTelaProduto::CorGrade(double estoqueAtual) {
    // Zero stock returns before the database is asked. The comparison is with exactly 0, so a
    // negative stock goes on to the grade test too.
    if (estoqueAtual == 0)
        return;
    bool temGrade = false;
    const QString produto = Texto(cadastro_.Valor(QStringLiteral("PROD_IDPRODUTO")));
    cadastro_.Sessao().PrepararFicha(
        [&](platform::db::Connection& c) { temGrade = ProdutoTemGrade(c, produto); });
    if (!temGrade)
        throw DbError(t::kGradeComEstoque);
}

void TRegrasTelaProduto::RemoverGrade(int linha) {
    if (cadastro_.Sessao().EstoqueGrade(linha) != 0)
        throw DbError(t::kRemoverGradeComEstoque);
    cadastro_.Sessao().ExcluirLinha(TDetalheProduto::dpGrade, linha);
}

Currency TRegrasTelaProduto::TotalReceita() {
    const QVector<int> linhas = cadastro_.Linhas(TDetalheProduto::dpReceita);
    Currency total;
    for (const int r : linhas)
        total = total + cadastro_.Sessao().Componente(TDetalheProduto::dpReceita, r).Total;
    // With no recipe rows the total is 0, and writing it would wipe out a purchase value typed by
    // hand.
    if (!linhas.isEmpty())
        cadastro_.DefinirValor(QStringLiteral("PROD_VLRCOMPRA"), QVariant::fromValue(total));
    return total;
}

// Copies the figure as it stands at the call, so it has to run again after the pricing inputs
// change.
void TRegrasTelaProduto::CustoMaisImpostos() {
    cadastro_.DefinirValor(
        QStringLiteral("PROD_VLRUNITARIO_MAIS_IMPOSTOS"),
        QVariant::fromValue(cadastro_.Sessao().FormacaoPreco().CustoMaisImpostos));
}

QString EnderecoBuscaProduto(const QString& modelo, const QString& descricao) {
    const QString m = modelo.trimmed();
    if (!m.contains(QLatin1String("%s")))
        return {};
    // Encoding comes before the replacement, so an "&" in the description becomes %26 and cannot
    // start a new query parameter.
    const QString texto = QString::fromLatin1(QUrl::toPercentEncoding(descricao.trimmed()));
    QString r = m;
    return r.replace(QLatin1String("%s"), texto);
}

QString LerEnderecoBuscaProduto(const QString& pastaPrograma) {
    const platform::base::TIniFile ini(QDir(pastaPrograma).filePath(QStringLiteral("config.ini")));
    return ini.ReadString(QStringLiteral("IMPORTAR_NFE"), QStringLiteral("EnderecoBuscaProduto"),
                          QString());
}

}  // namespace tools::nfeimport
