/*
 * Reads the company row and the products from the database and keeps the label list in memory. A
 * search copies its rows into FProdutos; ProdutoResultado turns one of them into a product, which
 * AdicionarEtiqueta puts into FEtiqueta. The queries share one connection, opened when first
 * needed, while the label list works without a database. The database is only read, and refusals
 * of the list are thrown as EEtiqueta before the list is touched.
 */
#include "tools/utilities/labels/store/bd_etiqueta.h"

#include "platform/db/query.h"
#include "tools/utilities/labels/core/texto_etiqueta.h"

namespace tools::labels {

using platform::base::Currency;
using platform::db::FieldType;
using platform::db::MemoryField;

namespace {

const QString kCodigo = QStringLiteral("Codigo");
const QString kQuantidade = QStringLiteral("Quantidade");

MemoryField Campo(const QString& nome, FieldType tipo, int tamanho = 0, const QString& rotulo = {},
                  const QString& formato = {}) {
    MemoryField f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    f.displayName = rotulo;
    f.displayFormat = formato;
    return f;
}

// The fields both lists share, in this order.
void CamposProduto(platform::db::MemoryTable& t) {
    // The format affects display only: the quoted dot is literal text, so 1234 shows as 001.234
    // while the field still holds the integer.
    t.AddField(Campo(kCodigo, FieldType::Integer, 0, QString::fromUtf8("Código"),
                     QStringLiteral("000\".\"000")));
    t.AddField(Campo(QStringLiteral("Descricao"), FieldType::VarChar, 100,
                     QString::fromUtf8("Descrição da Mercadoria")));
    t.AddField(Campo(QStringLiteral("Unidade"), FieldType::VarChar, 3));
    t.AddField(Campo(QStringLiteral("ValorVenda"), FieldType::Numeric, 0,
                     QStringLiteral("Valor de Venda"), QStringLiteral(",#0.00")));
}

// A null column gives an empty text, so a company row with missing values still loads.
QString Texto(const platform::db::Field& f) {
    return f.IsNull() ? QString() : f.AsString();
}

}  // namespace

// A blank phone is returned as stored, because the mask would turn it into bare punctuation.
// calcTelefone has no such exception and holds the empty mask in that case.
QString TEmpresaEtiqueta::TextoFone() const {
    return Fone.trimmed().isEmpty() ? Fone : FormatarTelefone(Fone);
}

TBD::TBD(platform::db::ConnectionParams params) : params_(std::move(params)) {
    // The label list: created in memory at start, empty.
    FEtiqueta.Close();
    CamposProduto(FEtiqueta);
    FEtiqueta.AddField(Campo(kQuantidade, FieldType::Integer));
    FEtiqueta.AddField(Campo(QStringLiteral("Referencia"), FieldType::VarChar, 50));
    FEtiqueta.AddIndex(QStringLiteral("PK_ETIQUETA"), {kCodigo});
    FEtiqueta.SetIndex(QStringLiteral("PK_ETIQUETA"));
    FEtiqueta.Open();

    // Only the fields are defined here; unlike the label list, this table is not opened by the
    // constructor.
    CamposProduto(FTmpEtiqueta);
    FTmpEtiqueta.AddField(Campo(QStringLiteral("Referencia"), FieldType::VarChar, 50));
    FTmpEtiqueta.AddField(Campo(QStringLiteral("localizacao"), FieldType::VarChar, 50));
}

TBD::~TBD() = default;

// The connection is kept only once Open has succeeded. If Open throws, conexao_ stays null and the
// next query tries again from the start.
platform::db::Connection& TBD::Conexao() {
    if (!conexao_) {
        auto conexao = std::make_unique<platform::db::Connection>(params_);
        conexao->Open();
        conexao_ = std::move(conexao);
    }
    return *conexao_;
}

TEmpresaEtiqueta TBD::ConsultarEmpresa() {
    platform::db::Query q(Conexao());
    q.Open(QStringLiteral("select first 1 EMP_NOMEFANTASIA, EMP_CNPJCPF, EMP_FONE from TBEMPRESA"));
    TEmpresaEtiqueta e;
    if (!q.Eof()) {
        e.NomeFantasia = Texto(q.Fields(0));
        e.CnpjCpf = Texto(q.Fields(1));
        e.Fone = Texto(q.Fields(2));
    }
    // Outside the test for a row, so with an empty table the other texts stay empty but this one
    // still gets the mask with blanks.
    e.calcTelefone = FormatarTelefone(e.Fone);
    return e;
}

QString TBD::SqlPesquisa(TAbaPesquisa aba) {
    QString sql = QStringLiteral(
        "select P.PROD_IDPRODUTO, P.PROD_REFERENCIA, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, "
        "P.PROD_VLRUNITARIO, P.PROD_IDSITTRIBUTARIA, P.PROD_ICMS as PROD_VLRALIQUOTA, "
        "P.PROD_LOCALIZACAO from TBPRODUTO P where P.PROD_ATIVO = 'S'");
    // The code is compared as text so that a term such as "pilao" needs no conversion to a number.
    // The comparison is for the whole code: 1234 does not find 12345.
    if (aba == TAbaPesquisa::Texto) {
        // The term is taken as the text field holds it (100 characters); the barcode is
        // compared as its index IDX_TBEAN_BUSCA holds it.
        sql += QStringLiteral(
            " and (cast(P.PROD_IDPRODUTO as varchar(50)) = cast(:TERMO as varchar(100))"
            " or P.PROD_DESCRICAO containing cast(:TERMO as varchar(100))"
            " or exists (select 1 from TBEAN E where E.EAN_IDPRODUTO = P.PROD_IDPRODUTO"
            " and upper(trim(E.EAN_CODEAN)) = upper(cast(:TERMO as varchar(100)))))");
    } else {
        // The cast drops the time of day. A product without a change date is not found, since a
        // comparison with null is not true.
        sql += QStringLiteral(" and cast(P.PROD_DTALTERACAO as date) >= :DATA");
    }
    return sql;
}

void TBD::PesquisarProdutos(TAbaPesquisa aba, const QString& termo, const QDate& data) {
    // Closing first means that an early return or an error from the database leaves no rows of an
    // earlier search on show.
    FecharProdutos();
    const QString texto = termo.trimmed();
    if (aba == TAbaPesquisa::Texto ? texto.isEmpty() : !data.isValid()) {
        return;
    }
    platform::db::Query q(Conexao());
    q.SetSQL(SqlPesquisa(aba));
    if (aba == TAbaPesquisa::Texto) {
        q.ParamByName(QStringLiteral("TERMO")).SetAsString(texto);
    } else {
        q.ParamByName(QStringLiteral("DATA")).SetAsDate(data);
    }
    q.Open();
    FProdutos.Clear();
    FProdutos.CopyFrom(q);
    // The field definition comes with the copied query, so the price format can be set only after
    // CopyFrom.
    FProdutos.FieldDefRef(QStringLiteral("PROD_VLRUNITARIO")).displayFormat =
        QStringLiteral(",#0.00");
    FProdutos.Open();
    FProdutos.First();
}

void TBD::FecharProdutos() {
    FProdutos.Close();
}

TProdutoEtiqueta TBD::ProdutoResultado(int posicao) const {
    auto valor = [&](const char* campo) {
        // Fields are found by name, so the order of columns in SqlPesquisa can change but their
        // names cannot, including the alias-free PROD_ names used below.
        return FProdutos.ValueAt(posicao, FProdutos.FieldIndex(QLatin1String(campo)));
    };
    TProdutoEtiqueta p;
    p.Codigo = valor("PROD_IDPRODUTO").toInt();
    p.Descricao = valor("PROD_DESCRICAO").toString();
    p.Unidade = valor("PROD_IDUNIDADE").toString();
    const QVariant preco = valor("PROD_VLRUNITARIO");
    // A null price becomes a default Currency instead of being converted.
    p.ValorVenda = preco.isNull() ? Currency() : preco.value<Currency>();
    p.Referencia = valor("PROD_REFERENCIA").toString();
    p.Localizacao = valor("PROD_LOCALIZACAO").toString();
    return p;
}

QString TBD::MensagemProdutoRepetido(const QString& descricao) {
    return QStringLiteral("Ocorreu o seguinte erro:\r") +
           QString::fromUtf8("O produto \"%1\" já foi adicionado. ").arg(descricao) +
           QStringLiteral("\r\r") +
           QStringLiteral(
               "Se deseja imprimir mais de uma etiqueta deste produto informe a "
               "quantidade na tela principal.");
}

int TBD::AdicionarEtiqueta(const TProdutoEtiqueta& produto) {
    if (FEtiqueta.Find({kCodigo}, {produto.Codigo}) >= 0) {
        throw EEtiqueta(MensagemProdutoRepetido(produto.Descricao));
    }
    // The values follow the order in which the constructor adds the fields, with 1 as Quantidade;
    // a field added there needs its value here. Localizacao is not kept in the list.
    FEtiqueta.Append({produto.Codigo, produto.Descricao, produto.Unidade,
                      QVariant::fromValue(produto.ValorVenda), 1, produto.Referencia});
    // The list is ordered by Codigo, so the new row need not be the last: adding 40 after 1234
    // answers position 0.
    return FEtiqueta.Find({kCodigo}, {produto.Codigo});
}

void TBD::DefinirQuantidade(int posicao, int quantidade) {
    // EtiquetaBeforePost: the row is not stored below 1.
    if (quantidade < 1) {
        throw EEtiqueta(kMensagemQuantidadeMinima);
    }
    // A position that cannot be reached is ignored without an error, unlike a quantity below 1.
    if (!FEtiqueta.MoveTo(posicao)) {
        return;
    }
    FEtiqueta.Edit();
    FEtiqueta.SetValue(kQuantidade, quantidade);
    FEtiqueta.Post();
}

void TBD::RemoverEtiqueta(int posicao) {
    if (FEtiqueta.MoveTo(posicao)) {
        FEtiqueta.Delete();
    }
}

void TBD::LimparEtiquetas() {
    // Closing drops the rows but not the field definitions, so the list can be reopened empty
    // without building it again.
    FEtiqueta.Close();
    FEtiqueta.Open();
}

int TBD::TotalEtiquetas() const {
    const int campo = FEtiqueta.FieldIndex(kQuantidade);
    int total = 0;
    // Reading by position leaves the current row where it is. Quantities of 1 and 5 give 6, and an
    // empty list gives 0.
    for (int i = 0; i < FEtiqueta.RecordCount(); ++i) {
        total += FEtiqueta.ValueAt(i, campo).toInt();
    }
    return total;
}

}  // namespace tools::labels
