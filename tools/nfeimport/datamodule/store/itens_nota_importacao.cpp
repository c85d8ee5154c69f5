/*
 * Keeps an imported note in four memory tables while it is edited, then turns them into one
 * structure and hands it to a writer. Grade and serial rows belong to a goods line through its
 * number, which is also what the detail filter compares. A line is checked, valued and posted
 * before its product is registered, so a failed registration finds the line already stored. The
 * scans that collect lines, installments, grades and serials put the table back on the row where
 * they found it. The assembly first switches the detail filters off, because a filtered table
 * would give up one line's rows only.
 */
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "platform/fxutil/arredondamento.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/valores_importacao.h"
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"
#include "tools/nfeimport/note/store/gravacao_nota_importada_firedac.h"

namespace tools::nfeimport {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;
namespace m = mensagens_itens;

namespace {

// One column of a memory table, written as a row of the arrays below: name, type, size, label and
// whether it is required. Size is 0 where no length is declared, which includes the text columns
// Cor and Tamanho of the grade table.
struct TCampo {
    const char* nome;
    FieldType tipo;
    int tamanho;
    const char* rotulo;
    bool obrigatorio;
};

constexpr FieldType kInt = FieldType::Integer;
constexpr FieldType kTxt = FieldType::VarChar;
constexpr FieldType kFlt = FieldType::Double;
constexpr FieldType kCur = FieldType::Numeric;  // money: Currency

const TCampo kMercadoria[] = {
    {"numero", kInt, 0, "", false},
    {"IdProduto", kInt, 0, "", false},
    {"Codigo", kTxt, 100, "Código", false},
    {"DescricaoNota", kTxt, 100, "Descrição da Mercadoria / Serviço", false},
    {"DescricaoCadastro", kTxt, 100, "", false},
    {"NCM", kTxt, 20, "", false},
    {"EAN", kTxt, 15, "", false},
    {"CFOP", kInt, 0, "", false},
    {"QtCompra", kFlt, 0, "Quantidade", true},
    {"Unidade", kTxt, 3, "", false},
    {"QtEmbalagem", kFlt, 0, "", false},
    {"QtUnitaria", kFlt, 0, "", false},
    {"VlCompra", kCur, 0, "Vlr.Compra", false},
    {"VlUnitario", kCur, 0, "Vlr.Unitário", false},
    {"VlDesconto", kCur, 0, "", false},
    {"VlTotal", kCur, 0, "Vlr.Total", false},
    {"cst_a", kInt, 0, "", false},
    {"cst_b", kTxt, 3, "", false},
    {"SituacaoTributaria", kTxt, 1, "", false},
    {"CSOSN", kTxt, 3, "", false},
    {"pcBaseIcms", kCur, 0, "", false},
    {"pcAliquotaIcms", kCur, 0, "", false},
    {"VlIpi", kCur, 0, "", false},
    {"VlBaseSt", kCur, 0, "", false},
    {"VlIcmsSt", kCur, 0, "", false},
    {"pcAliquotaICMSst", kCur, 0, "", false},
    {"pis_cst", kTxt, 2, "", false},
    {"pis_aliquota", kFlt, 0, "", false},
    {"pis_bc", kFlt, 0, "", false},
    {"pis_valor", kFlt, 0, "", false},
    {"cofins_cst", kTxt, 2, "", false},
    {"cofins_aliquota", kFlt, 0, "", false},
    {"cofins_bc", kFlt, 0, "", false},
    {"cofins_valor", kFlt, 0, "", false},
    {"ISSQN_TipoServico", kInt, 0, "", false},
    {"ISSQN_Cidade", kInt, 0, "", false},
    {"ISSQN_Tributacao", kTxt, 1, "", false},
    {"ISSQN_Aliquota", kFlt, 0, "", false},
    {"ISSQN_VlBaseCalculo", kFlt, 0, "", false},
    {"ISSQN_VlImposto", kFlt, 0, "", false},
    {"Validade", FieldType::Date, 0, "", false},
    {"PossuiGrade", FieldType::Boolean, 0, "", false},
    {"QtGrade", kFlt, 0, "", false},
    {"ICMS_MODBC", kInt, 0, "", false},
    {"ICMS_PREDBC", kCur, 0, "", false},
    {"ICMS_VICMSDESON", kCur, 0, "", false},
    {"ICMS_MOTDESICMS", kInt, 0, "", false},
    {"CEST", kTxt, 20, "", false},
    {"ICMS_VBCFCPST", kCur, 0, "", false},
    {"ICMS_PFCPST", kCur, 0, "", false},
    {"ICMS_VFCPST", kCur, 0, "", false},
    {"ICMS_VBC", kCur, 0, "", false},
    {"ICMS_VICMS", kCur, 0, "", false},
    {"VlOutros", kCur, 0, "", false},
    {"ICMSST_PMVAST", kCur, 0, "", false},
    {"ICMSST_PICMSST", kCur, 0, "", false},
    {"VlFrete", kCur, 0, "", false},
    {"VlDifal", kCur, 0, "", false},
    {"VlFCP", kCur, 0, "", false},
    {"VlUnitarioMaisImpostos", kCur, 0, "", false},
    {"VlCustoTotal", kCur, 0, "", false},
};

const TCampo kDuplicata[] = {
    {"NumeroDoc", kTxt, 100, "Número", true},
    {"DtVencimento", FieldType::Date, 0, "Vencimento", true},
    {"Valor", kCur, 0, "Valor R$", true},
};

// NovaGrade appends its six values in exactly this order. Numero is the number of the goods line
// that owns the row.
const TCampo kGrade[] = {
    {"Numero", kInt, 0, "Número Item", false},
    {"IdGrade", kInt, 0, "Código Grade", false},
    {"IdProduto", kInt, 0, "Código Produto", false},
    {"Cor", kTxt, 0, "", false},
    {"Tamanho", kTxt, 0, "", false},
    {"Quantidade", kFlt, 0, "", true},
};

// The line number is spelled NUMERO here and Numero in the grade table; the filter and the
// assembly use the spelling of the table they read.
const TCampo kArmasSerie[] = {
    {"NUMERO", kInt, 0, "Número Item", false}, {"TPARMA", kInt, 0, "", false},
    {"NSERIE", kTxt, 50, "", false},           {"NCANO", kTxt, 50, "", false},
    {"DESCR", kTxt, 200, "", false},
};

// The array length is deduced, so adding a column takes no more than a new row in its array. Names
// are plain ASCII, while labels hold accents such as "Código" and are therefore decoded as UTF-8.
template <std::size_t N>
void Definir(MemoryTable& t, const TCampo (&campos)[N]) {
    for (const TCampo& c : campos) {
        MemoryField f;
        f.name = QString::fromLatin1(c.nome);
        f.type = c.tipo;
        f.size = c.tamanho;
        f.displayName = QString::fromUtf8(c.rotulo);
        f.required = c.obrigatorio;
        t.AddField(f);
    }
}

// Serves both the money columns and the double columns, so the calculations below work in double
// and money is rounded again when Dinheiro writes it back.
double N(const MemoryTable& t, const char* campo) {
    return NumeroDe(t.Value(QString::fromLatin1(campo)));
}
// A null column gives 0, which the callers rely on: a line without IdProduto counts as having no
// linked product.
int I(const MemoryTable& t, const char* campo) {
    return t.Value(QString::fromLatin1(campo)).toInt();
}
// A null column gives an empty string. Padding is kept, so callers that need the bare text trim it
// themselves.
QString T(const MemoryTable& t, const char* campo) {
    return t.Value(QString::fromLatin1(campo)).toString();
}
// A money field keeps four decimals (ties to even, as a Currency assignment does).
QVariant Dinheiro(double v) {
    return QVariant::fromValue(Currency::FromDoubleBankers(v));
}

// The table's current position, put back when the scan ends (also on failure).
class TPosicaoGuardada {
public:
    // Reads the position at construction, so the guard has to be declared before First() moves the
    // table.
    explicit TPosicaoGuardada(MemoryTable& t) : t_(t), posicao_(t.RecNo()) {}
    ~TPosicaoGuardada() {
        // A negative saved position stands for no row to return to, and the table is then left
        // where the scan ended.
        if (posicao_ >= 0)
            t_.MoveTo(posicao_);
    }

private:
    MemoryTable& t_;
    int posicao_;
};

}  // namespace

// Adds the columns before the index, which refers to the Numero column by name. With that index
// active, grade rows are ordered by the goods line they belong to.
TItensNotaImportacao::TItensNotaImportacao(TdtmConexao& dtm) : dtm_(dtm) {
    Definir(tmpMercadoria, kMercadoria);
    Definir(tmpDuplicata, kDuplicata);
    Definir(tmpGrade, kGrade);
    Definir(tmpArmasSerie, kArmasSerie);
    tmpGrade.AddIndex(QStringLiteral("numero"), {QStringLiteral("Numero")});
    tmpGrade.SetIndex(QStringLiteral("numero"));
}

void TItensNotaImportacao::Limpar() {
    for (MemoryTable* t : {&tmpMercadoria, &tmpDuplicata, &tmpGrade})
        t->Close();
    tmpArmasSerie.Close();
    // PostarLinha only appends to the warnings, so they are emptied here together with the lines
    // they refer to.
    Avisos.clear();
}

// Leaves the new row unposted, for the caller to fill in and pass to PostarLinha. Values are
// matched to columns by position and may stop early; the columns after them start null.
void TItensNotaImportacao::NovaLinha(const QVariantList& valores) {
    tmpMercadoria.Insert(valores);
    // Writes a default only over a null, so a value the caller gave wins, even when it is 0.
    const auto padrao = [&](const char* campo, const QVariant& v) {
        if (tmpMercadoria.Value(QString::fromLatin1(campo)).isNull())
            tmpMercadoria.SetValue(QString::fromLatin1(campo), v);
    };
    // QtUnitaria is deliberately absent from what follows in effect: it stays null, reads as 0,
    // and until it is set the calculation leaves VlUnitario and VlCustoTotal alone.
    padrao("VlUnitario", Dinheiro(0));
    padrao("VlIpi", Dinheiro(0));
    padrao("VlIcmsSt", Dinheiro(0));
    padrao("QtGrade", 0.0);
    padrao("QtCompra", 1.0);
    padrao("QtEmbalagem", 1.0);
}

void TItensNotaImportacao::NovaGrade(int numero, int idGrade, int idProduto, const QString& cor,
                                     const QString& tamanho) {
    // The quantity starts at 0, and MontarNotaImportada skips rows still at 0, so a combination
    // that nobody fills in does not reach the note.
    tmpGrade.Append({numero, idGrade, idProduto, cor, tamanho, 0.0});
}

// Copies the row into a plain structure, lets the free function of the same name compute, and
// writes the results back. With QtCompra 2, QtEmbalagem 12, VlTotal 240, VlIpi 12 and VlIcmsSt 12,
// QtUnitaria becomes 24, VlUnitario 240 / 24 = 10, VlUnitarioMaisImpostos 264 / 24 = 11 and
// VlCustoTotal 264.
void TItensNotaImportacao::CalcularValoresUnitariosMercadoria() {
    MemoryTable& t = tmpMercadoria;
    TValoresLinha v;
    v.QtCompra = N(t, "QtCompra");
    v.QtEmbalagem = N(t, "QtEmbalagem");
    v.QtUnitaria = N(t, "QtUnitaria");
    v.VlTotal = N(t, "VlTotal");
    v.VlIpi = N(t, "VlIpi");
    v.VlIcmsSt = N(t, "VlIcmsSt");
    v.VlDifal = N(t, "VlDifal");
    v.VlFCP = N(t, "VlFCP");
    v.VlFCPST = N(t, "ICMS_VFCPST");
    // Must be read before the call, which replaces v.QtUnitaria with its own result.
    const bool semQuantidade = v.QtUnitaria == 0;
    // The qualified name is needed: inside this method the bare name finds the member, which takes
    // no argument.
    tools::nfeimport::CalcularValoresUnitariosMercadoria(v);
    t.SetValue(QStringLiteral("QtUnitaria"), v.QtUnitaria);
    t.SetValue(QStringLiteral("VlUnitarioMaisImpostos"), Dinheiro(v.VlUnitarioMaisImpostos));
    // A line that came in with quantity 0 keeps the VlUnitario it already had, for instance 3.00,
    // and its VlCustoTotal is not written either.
    if (semQuantidade)
        return;
    t.SetValue(QStringLiteral("VlUnitario"), Dinheiro(v.VlUnitario));
    t.SetValue(QStringLiteral("VlCustoTotal"), Dinheiro(v.VlCustoTotal));
}

// The two failures leave the row in different states. A refused check throws before Post, so the
// row is still being edited; a failed registration throws after Post, so the row stays in the
// table and the error is about the product alone.
void TItensNotaImportacao::PostarLinha() {
    MemoryTable& t = tmpMercadoria;
    TDadosValidacaoLinha d;
    d.DescricaoCadastro = T(t, "DescricaoCadastro");
    d.CFOP = I(t, "CFOP");
    d.AliquotaIcms = N(t, "pcAliquotaIcms");
    d.BaseIcms = N(t, "pcBaseIcms");
    d.Unidade = T(t, "Unidade");
    d.QtEmbalagem = N(t, "QtEmbalagem");
    if (const auto falha = ValidarLinhaMercadoria(d)) {
        // The callback is optional, and calling an empty std::function would throw
        // std::bad_function_call in place of the validation message.
        if (FocarCampo)
            FocarCampo(falha->Campo);
        throw DbError(falha->Mensagem);
    }
    // Runs before Post so that the derived values are stored with the row they come from.
    CalcularValoresUnitariosMercadoria();
    t.Post();

    const int produto = I(t, "IdProduto");
    // A line without a linked product is still posted; ListarProdutosNaoCadastrados reports it
    // later.
    if (produto <= 0)
        return;
    const int numero = I(t, "numero");
    try {
        const bool servico = T(t, "SituacaoTributaria") == QStringLiteral("S");
        const QString ean = T(t, "EAN");
        // A positive result is the id of another product that already holds this barcode. That is
        // no error: the barcode stays there and a warning is added.
        const int outro = dtm_.RegistrarProdutoLinha(produto, servico, ean,
                                                     dtm_.FIdFornecedorImportacao, T(t, "Codigo"));
        if (outro > 0)
            Avisos << m::kCodigoBarrasMantido.arg(numero).arg(ean).arg(outro).arg(
                dtm_.DescricaoProduto(outro));
    } catch (const platform::base::EErro& e) {
        throw DbError(m::kAtualizacao.arg(numero, 4, 10, QLatin1Char('0'))
                          .arg(T(t, "DescricaoNota"), e.Mensagem()));
    }
}

void TItensNotaImportacao::FiltrarDetalhes(int numero) {
    // Zero or a negative number means all lines, so both filters are switched off.
    if (numero <= 0) {
        tmpGrade.SetFiltered(false);
        tmpArmasSerie.SetFiltered(false);
        return;
    }
    // The number is captured by value because the filter goes on being evaluated after this method
    // returns.
    tmpGrade.SetFilter([numero](const platform::db::MemoryRow& r) {
        return r.Value(QStringLiteral("Numero")).toInt() == numero;
    });
    tmpGrade.SetFiltered(true);
    tmpArmasSerie.SetFilter([numero](const platform::db::MemoryRow& r) {
        return r.Value(QStringLiteral("NUMERO")).toInt() == numero;
    });
    tmpArmasSerie.SetFiltered(true);
}

// Copies the columns that the list rules need into plain structures, in table order, so those
// rules never touch the table or its cursor. A closed table gives an empty result.
QVector<TLinhaVerificacao> TItensNotaImportacao::LinhasVerificacao() {
    QVector<TLinhaVerificacao> linhas;
    MemoryTable& t = tmpMercadoria;
    if (!t.Active())
        return linhas;
    TPosicaoGuardada guarda(t);
    for (bool ha = t.First(); ha && !t.Eof(); ha = t.Next()) {
        TLinhaVerificacao l;
        l.Numero = I(t, "numero");
        l.DescricaoNota = T(t, "DescricaoNota");
        l.IdProduto = I(t, "IdProduto");
        l.PossuiGrade = t.Value(QStringLiteral("PossuiGrade")).toBool();
        l.QtCompra = N(t, "QtCompra");
        l.QtEmbalagem = N(t, "QtEmbalagem");
        l.QtGrade = N(t, "QtGrade");
        l.CSOSN = T(t, "CSOSN");
        l.CFOP = I(t, "CFOP");
        linhas.append(l);
    }
    return linhas;
}

// Trimmed because callers compare it with a single letter, and a padded value would not match.
QString TItensNotaImportacao::Regime() {
    return dtm_.cdsEmpresa.Value(QStringLiteral("EMP_REGIMETRIBUTARIO")).toString().trimmed();
}

// This and the next three methods take a fresh copy of the lines on each call, so they reflect the
// table as it is now. The qualified names reach the free functions that hold the rules.
QString TItensNotaImportacao::ListarProdutosNaoCadastrados() {
    return tools::nfeimport::ListarProdutosNaoCadastrados(LinhasVerificacao());
}
QString TItensNotaImportacao::ListarProdutosSemGradeSetada() {
    return tools::nfeimport::ListarProdutosSemGradeSetada(LinhasVerificacao());
}
QString TItensNotaImportacao::ListarProdutosSemCSOSN() {
    return tools::nfeimport::ListarProdutosSemCSOSN(LinhasVerificacao(), Regime());
}
QString TItensNotaImportacao::ListarProdotosComCFOPInvalido() {
    return tools::nfeimport::ListarProdotosComCFOPInvalido(LinhasVerificacao());
}

// More than a read of the tables: it draws a new note code from the data module and leaves the
// detail filters off. Installments, lines, grades and serials all receive that one code, which
// ties them to the header.
TNotaImportada TItensNotaImportacao::MontarNotaImportada(const TCabecalhoNotaImportada& dados,
                                                         const TNotaCarregada& carregada,
                                                         const QString& arquivoOrigem) {
    TNotaImportada n;
    const int id = dtm_.GerarCodigoNotaFiscal();
    n.Cabecalho = dados;
    n.Cabecalho.IdNota = id;
    // One installment row is enough to make the note a term purchase; a closed or empty table
    // makes it a cash one.
    n.Cabecalho.APrazo = tmpDuplicata.Active() && tmpDuplicata.TotalRecordCount() > 0;
    // The wizard closes a written entry through purchasing's own closing (switch 3).
    n.Cabecalho.Fechada = false;
    n.Cabecalho.Chave = carregada.Chave;
    n.Cabecalho.Protocolo = carregada.Protocolo;
    n.Xml = carregada.Xml;
    n.ArquivoOrigem = arquivoOrigem;
    n.SubstituirExistente = dtm_.Chaves().DeletaNota;

    if (tmpDuplicata.Active()) {
        TPosicaoGuardada guarda(tmpDuplicata);
        for (bool ha = tmpDuplicata.First(); ha && !tmpDuplicata.Eof(); ha = tmpDuplicata.Next())
            n.Duplicatas.append({id, T(tmpDuplicata, "NumeroDoc"),
                                 tmpDuplicata.Value(QStringLiteral("DtVencimento")).toDate(),
                                 N(tmpDuplicata, "Valor")});
    }

    // Read once ahead of the loop, since the company's regime is the same for all lines.
    const bool simples = Regime() == QStringLiteral("S");
    if (tmpMercadoria.Active()) {
        MemoryTable& t = tmpMercadoria;
        TPosicaoGuardada guarda(t);
        for (bool ha = t.First(); ha && !t.Eof(); ha = t.Next()) {
            TLinhaNotaImportada l;
            // The service type decides which half of the structure is filled, not
            // SituacaoTributaria, which PostarLinha looks at. A line with type 1401 becomes a
            // service, one with 0 or null becomes goods.
            l.EhServico = I(t, "ISSQN_TipoServico") > 0;
            if (l.EhServico) {
                TServicoNotaImportada& s = l.Servico;
                // Filled by position, so the order must follow the declaration of
                // TServicoNotaImportada. Many neighbours are doubles, and two swapped values would
                // still compile.
                s = {id,
                     I(t, "numero"),
                     I(t, "IdProduto"),
                     I(t, "CFOP"),
                     T(t, "Unidade").trimmed(),
                     N(t, "QtCompra"),
                     N(t, "VlUnitario"),
                     N(t, "VlTotal"),
                     I(t, "ISSQN_TipoServico"),
                     I(t, "ISSQN_Cidade"),
                     T(t, "ISSQN_Tributacao"),
                     N(t, "ISSQN_Aliquota"),
                     N(t, "ISSQN_VlBaseCalculo"),
                     N(t, "ISSQN_VlImposto"),
                     N(t, "pis_bc"),
                     N(t, "pis_valor"),
                     N(t, "cofins_bc"),
                     N(t, "cofins_valor")};
            } else {
                TMercadoriaNotaImportada& g = l.Mercadoria;
                g.IdNota = id;
                g.Numero = I(t, "numero");
                g.IdProduto = I(t, "IdProduto");
                g.CFOP = I(t, "CFOP");
                g.CSTA = I(t, "cst_a");
                g.CSTB = T(t, "cst_b");
                g.QuantidadeCompra = N(t, "QtCompra");
                g.Unidade = T(t, "Unidade").trimmed();
                g.QuantidadeEmbalagem = N(t, "QtEmbalagem");
                g.QuantidadeUnitaria = N(t, "QtUnitaria");
                g.AliquotaICMS = N(t, "pcAliquotaIcms");
                g.PercentualBaseICMS = N(t, "pcBaseIcms");
                // The net value per stock unit, as the purchase entry's closing expects it.
                const double liquido =
                    platform::fxutil::ArredondarAbnt(N(t, "VlTotal") - N(t, "VlDesconto"), 2);
                // For a total of 100.00, a discount of 10.00 and 10 stock units this is 90.00 / 10
                // = 9.0000. The net amount is rounded to cents first and the quotient to four
                // decimals; quantity 0 gives 0 instead of a division by zero.
                g.ValorUnitario =
                    g.QuantidadeUnitaria == 0
                        ? 0
                        : platform::fxutil::ArredondarAbnt(liquido / g.QuantidadeUnitaria, 4);
                g.Desconto = N(t, "VlDesconto");
                g.IPI = N(t, "VlIpi");
                g.BaseST = N(t, "VlBaseSt");
                g.ICMSST = N(t, "VlIcmsSt");
                g.ValorUnitarioComImpostos = N(t, "VlUnitarioMaisImpostos");
                g.ValorOutros = N(t, "VlOutros");
                // Stays gross, with the discount beside it in Desconto, whereas ValorUnitario
                // already has the discount taken off.
                g.ValorTotal = N(t, "VlTotal");
                // Punctuation is dropped: "6109.10.00" becomes "61091000".
                g.NCM = SoDigitos(T(t, "NCM"));
                g.Validade = t.Value(QStringLiteral("Validade")).toDate();
                g.CSOSN = T(t, "CSOSN");
                g.CSTPIS = T(t, "pis_cst");
                g.AliquotaPIS = N(t, "pis_aliquota");
                g.BasePIS = N(t, "pis_bc");
                g.ValorPIS = N(t, "pis_valor");
                g.CSTCOFINS = T(t, "cofins_cst");
                g.AliquotaCOFINS = N(t, "cofins_aliquota");
                g.BaseCOFINS = N(t, "cofins_bc");
                g.ValorCOFINS = N(t, "cofins_valor");
                g.AliquotaICMSST = N(t, "pcAliquotaICMSst");
                g.ModalidadeBaseICMS = I(t, "ICMS_MODBC");
                g.ReducaoBaseICMS = N(t, "ICMS_PREDBC");
                g.ICMSDesonerado = N(t, "ICMS_VICMSDESON");
                g.MotivoDesoneracao = I(t, "ICMS_MOTDESICMS");
                g.CEST = T(t, "CEST");
                g.BaseFCPST = N(t, "ICMS_VBCFCPST");
                g.AliquotaFCPST = N(t, "ICMS_PFCPST");
                g.ValorFCPST = N(t, "ICMS_VFCPST");
                g.BaseICMS = N(t, "ICMS_VBC");
                g.ValorICMS = N(t, "ICMS_VICMS");
                g.PercentualMVA = N(t, "ICMSST_PMVAST");
                g.PercentualICMSST = N(t, "ICMSST_PICMSST");
                // CSTB and CSOSN are both carried whatever the regime; this flag is what sets the
                // regime S lines apart.
                g.UsaCSOSN = simples;
            }
            n.Linhas.append(l);
        }
    }

    // An item dialog may have left the details filtered to one line. Without this reset the two
    // scans below would miss the grades and serials of the other lines.
    FiltrarDetalhes(0);
    if (tmpGrade.Active()) {
        TPosicaoGuardada guarda(tmpGrade);
        // Rows with quantity 0 or less are passed over.
        for (bool ha = tmpGrade.First(); ha && !tmpGrade.Eof(); ha = tmpGrade.Next())
            if (N(tmpGrade, "Quantidade") > 0)
                n.Grades.append({tmpGrade.Value(QStringLiteral("IdGrade")).toLongLong(),
                                 I(tmpGrade, "Numero"), id, N(tmpGrade, "Quantidade")});
    }
    if (tmpArmasSerie.Active()) {
        TPosicaoGuardada guarda(tmpArmasSerie);
        for (bool ha = tmpArmasSerie.First(); ha && !tmpArmasSerie.Eof();
             ha = tmpArmasSerie.Next()) {
            // Apostrophes go before the cut, so they do not use up any of the 100 characters kept
            // from a column that holds 200.
            QString descricao = T(tmpArmasSerie, "DESCR");
            descricao.remove(QLatin1Char('\''));
            n.Series.append({id, I(tmpArmasSerie, "NUMERO"), I(tmpArmasSerie, "TPARMA"),
                             T(tmpArmasSerie, "NSERIE"), T(tmpArmasSerie, "NCANO"),
                             descricao.left(100)});
        }
    }
    return n;
}

// The check, the assembly and the writing share one try block, so their failures reach the caller
// under the same heading.
void TItensNotaImportacao::CadastrarNotaFiscal(const TCabecalhoNotaImportada& dados,
                                               const QString& arquivoOrigem) {
    try {
        auto& notas = dtm_.FxNFe().NotasFiscais();
        if (notas.Count() == 0)
            throw DbError(QStringLiteral("Nenhuma nota fiscal eletrônica foi carregada."));
        // Just the first loaded note is used, even when the component holds several.
        dfe::nfe::NotaFiscal& carregada = notas.Items(0);
        TNotaCarregada c;
        c.Chave = carregada.NFe().procNFe.chDFe.trimmed();
        // The key in the protocol part comes first; when it is blank, the note's own identifier
        // takes its place.
        if (c.Chave.isEmpty())
            c.Chave = carregada.NumID();
        c.Protocolo = carregada.NFe().procNFe.nProt.trimmed();
        c.Xml = carregada.XMLOriginal();
        const TNotaImportada nota = MontarNotaImportada(dados, c, arquivoOrigem);
        const QString pasta = dtm_.FxNFe().Configuracoes().Arquivos().PathNFe;
        // A caller can supply another writer through CriarGravacao. Either way it gets the same
        // database definition and archive folder, and it lives no longer than this call.
        const std::unique_ptr<IGravacaoNotaImportada> gravacao =
            CriarGravacao
                ? CriarGravacao(dtm_.Definicao(), pasta)
                : std::make_unique<TGravacaoNotaImportadaFireDAC>(dtm_.Definicao(), pasta);
        ImportarNota(*gravacao, nota);
    } catch (const EImportacaoNotaIndeterminada&) {
        // Handlers are tried in order, so this one must stay ahead of the general one. Wrapped in
        // a DbError, an unknown outcome would look like a plain failure and the caller could no
        // longer tell them apart.
        throw;
    } catch (const platform::base::EErro& e) {
        throw DbError(m::kCadastroNota.arg(e.Mensagem()));
    }
}

}  // namespace tools::nfeimport
