/*
 * Reads the scale products from the database and appends them to a load, each with the price in
 * force and, when asked, its nutrition facts. One query walks the products while a second,
 * prepared once, is reopened for each of them; both share a connection that opens on first use and
 * is then kept. Null numbers become zero. A shelf life or enumeration code outside its range
 * throws an error naming the product and ends the load.
 */
#include "tools/utilities/scaleload/store/bd_balanca.h"

#include <limits>

namespace tools::scaleload {

using cargabal::TFxCargaBalItem;

TBD::TBD(platform::db::ConnectionParams params) : params_(std::move(params)) {}

TBD::~TBD() = default;

platform::db::Connection& TBD::Conexao() {
    if (!conexao_) {
        // Held in a local until Open succeeds: if it throws, conexao_ stays empty and the next
        // call tries again instead of returning an unopened connection.
        auto conexao = std::make_unique<platform::db::Connection>(params_);
        conexao->Open();
        conexao_ = std::move(conexao);
    }
    return *conexao_;
}

// The comparison with :HOJE is strict, so a promotion ending today no longer counts. coalesce
// falls back to PROD_VLRUNITARIO when no promotion qualifies, and also when the chosen one has a
// null price.
QString TBD::SqlProdutos() {
    return QStringLiteral(
        "select P.PROD_IDPRODUTO, "
        "coalesce((select first 1 I.PRMI_VLRPROMOCIONAL from TBPROMOCAO_ITEM I "
        "join TBPROMOCAO M on M.PRM_IDPROMOCAO = I.PRMI_IDPROMOCAO "
        "where I.PRMI_IDPRODUTO = P.PROD_IDPRODUTO and M.PRM_DTVALIDADE > :HOJE "
        "order by M.PRM_DTVALIDADE desc, M.PRM_IDPROMOCAO desc), P.PROD_VLRUNITARIO) "
        "as PROD_VLRVENDA, "
        "P.PROD_VALIDADE, P.PROD_DESCRICAO, P.PROD_RECEITA, P.PROD_TECLABALANCA, P.PROD_PESADO "
        "from TBPRODUTO P "
        "where P.PROD_ATIVO = 'S' and P.PROD_BALANCA = 'S' and P.PROD_CONSUMO = 'N' "
        "order by P.PROD_IDPRODUTO");
}

namespace {

// Null counts as 0, so a missing shelf life, key or enumeration code passes the range checks
// below.
int Inteiro(const platform::db::Field& f) {
    return f.IsNull() ? 0 : f.AsInteger();
}
cargabal::Currency Valor(const platform::db::Field& f) {
    return f.IsNull() ? cargabal::Currency() : f.AsCurrency();
}

// An ordinal outside its enumeration would write a code the scale does not know (or, past
// its field's width, the leading digits of one).
template <typename E>
E Enumeracao(const platform::db::Query& q, const TFxCargaBalItem& item, const char* coluna,
             int ultimo) {
    const int valor = Inteiro(q.FieldByName(QLatin1String(coluna)));
    if (valor < 0 || valor > ultimo) {
        // The last arg call fills %2 to %5 in one pass, so a description that itself contains
        // something like %4 is not taken for a placeholder.
        throw cargabal::EFxCargaBal(
            QStringLiteral("O produto %1 (%2) tem %3 igual a %4, fora do intervalo de 0 a %5.")
                .arg(item.Codigo)
                .arg(item.Descricao, QLatin1String(coluna), QString::number(valor),
                     QString::number(ultimo)));
    }
    return static_cast<E>(valor);
}

// Copies the row q stands on. The item must already have its Codigo and Descricao, because the
// range errors quote them.
void Nutricional(const platform::db::Query& q, TFxCargaBalItem& item) {
    using cargabal::TFxCargaBalNutriMedCaseira;
    using cargabal::TFxCargaBalNutriPartdecimal;
    using cargabal::TFxCargaBalNutriUndPorcao;
    auto& n = item.Nutricional;
    n.Codigo = Inteiro(q.FieldByName(QStringLiteral("ID_PRODUTO")));
    n.Qtd = Inteiro(q.FieldByName(QStringLiteral("NUTR_PORCAO")));
    // The upper bound is the enumeration's last constant, named by hand; a value added after it is
    // rejected until the bound here is changed too.
    n.UndPorcao = Enumeracao<TFxCargaBalNutriUndPorcao>(q, item, "NUTR_PORCAO_UN",
                                                        int(TFxCargaBalNutriUndPorcao::tpUnidades));
    n.PartInteira = Inteiro(q.FieldByName(QStringLiteral("NUTR_PART_INTEIRA")));
    n.PartDecimal = Enumeracao<TFxCargaBalNutriPartdecimal>(
        q, item, "NUTR_PART_DECIMAL", int(TFxCargaBalNutriPartdecimal::tpPara34));
    n.MedCaseira = Enumeracao<TFxCargaBalNutriMedCaseira>(q, item, "NUTR_MED_CASEIRA",
                                                          int(TFxCargaBalNutriMedCaseira::tpLata));
    n.ValorEnergetico = Inteiro(q.FieldByName(QStringLiteral("NUTR_VALOR_ENERGETICO")));
    n.Carboidrato = Valor(q.FieldByName(QStringLiteral("NUTR_CARBOIDRATO")));
    n.Proteina = Valor(q.FieldByName(QStringLiteral("NUTR_PROTEINA")));
    n.GorduraTotal = Valor(q.FieldByName(QStringLiteral("NUTR_GORDURA_TOTAL")));
    n.GorduraSaturada = Valor(q.FieldByName(QStringLiteral("NUTR_GORDURA_SATURADA")));
    n.GorduraTrans = Valor(q.FieldByName(QStringLiteral("NUTR_GORDURA_TRANS")));
    n.Fibra = Valor(q.FieldByName(QStringLiteral("NUTR_FIBRA")));
    n.Sodio = Valor(q.FieldByName(QStringLiteral("NUTR_SODIO")));
    n.Descricao = q.FieldByName(QStringLiteral("NUTR_OBS")).AsString();
}

}  // namespace

void TBD::CarregarProdutos(cargabal::TFxCargaBal& carga, bool nutricional) {
    platform::db::Connection& c = Conexao();
    platform::db::Query produtos(c);
    produtos.SetSQL(SqlProdutos());
    produtos.ParamByName(QStringLiteral("HOJE")).SetAsDate(Hoje());
    std::unique_ptr<platform::db::Query> nutricao;
    if (nutricional) {
        nutricao = std::make_unique<platform::db::Query>(c);
        nutricao->SetSQL(QStringLiteral(
            "select * from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :PROD_IDPRODUTO"));
        nutricao->Prepare();
    }
    produtos.Open();
    for (; !produtos.Eof(); produtos.Next()) {
        // The item joins the load before its fields are checked, so an exception leaves it, half
        // filled, and the earlier ones in carga. The caller has to clear the list before loading
        // again.
        TFxCargaBalItem& item = carga.Produtos().New();
        item.Codigo = produtos.FieldByName(QStringLiteral("PROD_IDPRODUTO")).AsInteger();
        item.Descricao = produtos.FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString();
        item.ValorVenda = Valor(produtos.FieldByName(QStringLiteral("PROD_VLRVENDA")));
        item.Teclado.Tecla = Inteiro(produtos.FieldByName(QStringLiteral("PROD_TECLABALANCA")));
        const qint64 validade = Inteiro(produtos.FieldByName(QStringLiteral("PROD_VALIDADE")));
        // Checked before narrowing: 40000 cast to 16 bits would wrap to -25536.
        if (validade < std::numeric_limits<qint16>::min() ||
            validade > std::numeric_limits<qint16>::max()) {
            throw cargabal::EFxCargaBal(
                QStringLiteral("O produto %1 (%2) tem a validade %3, fora do intervalo de -32768 "
                               "a 32767.")
                    .arg(item.Codigo)
                    .arg(item.Descricao, QString::number(validade)));
        }
        item.Validade = static_cast<qint16>(validade);
        item.InformacaoExtra.Receita =
            produtos.FieldByName(QStringLiteral("PROD_RECEITA")).AsString();
        item.ModeloEtiqueta = 1;
        // Only "S" sells by weight; any other text, such as "X", sells by unit.
        item.Tipo = produtos.FieldByName(QStringLiteral("PROD_PESADO")).AsString() == u"S"
                        ? cargabal::TFxCargaBalTipoVenda::tpvPeso
                        : cargabal::TFxCargaBalTipoVenda::tpvUnidade;
        item.Setor.Codigo = 1;
        item.Setor.Descricao = QStringLiteral("GERAL");
        if (nutricao) {
            nutricao->ParamByName(QStringLiteral("PROD_IDPRODUTO")).SetAsInteger(item.Codigo);
            nutricao->Open();
            // A product without a nutrition row is normal and keeps the nutrition block it was
            // created with.
            if (!nutricao->Eof()) {
                Nutricional(*nutricao, item);
            }
            // Closed on each pass so that the next product can set the parameter and open the
            // query again.
            nutricao->Close();
        }
    }
    produtos.Close();
}

}  // namespace tools::scaleload
