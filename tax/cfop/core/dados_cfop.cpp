/*
 * Handles a CFOP record whose fields may each be absent. One ordered column table ties database
 * names to members of the record, and reading, writing and comparing go through it instead of
 * naming fields one by one. A field's index is its position in that table, and the type and size
 * functions rely on the same positions. The rest supplies the defaults of a new record, its
 * validation, the search fields and the display texts.
 */
#include "tax/cfop/core/dados_cfop.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace tax {

// Produces a present value. Absence is expressed by a default-constructed optional, as
// DefinirCampoCFOP does.
TTextoOpcional ValorOpcionalTexto(const QString& Valor) {
    return TTextoOpcional(Valor);
}

TInteiroOpcional ValorOpcionalInteiro(int Valor) {
    return TInteiroOpcional(Valor);
}

bool ValorOpcionalTextoIgual(const TTextoOpcional& A, const TTextoOpcional& B) {
    return A.Igual(B);
}

bool ValorOpcionalInteiroIgual(const TInteiroOpcional& A, const TInteiroOpcional& B) {
    return A.Igual(B);
}

// Each entry sets exactly one of the two member pointers, and the code tests Inteiro to know
// which. The order is a contract: TipoCampoCFOP and TamanhoCampoCFOP use literal positions, so a
// column inserted in the middle means revising them.
const std::array<TColunaCFOP, kTotalColunasCFOP>& ColunasCFOP() {
    static const std::array<TColunaCFOP, kTotalColunasCFOP> colunas{{
        {"CFOP_IDCFOP", &TDadosCFOP::Codigo, nullptr},
        {"CFOP_DESCRESUMIDA", nullptr, &TDadosCFOP::Resumo},
        {"CFOP_DESCRICAO", nullptr, &TDadosCFOP::Descricao},
        {"CFOP_TIPO", nullptr, &TDadosCFOP::Tipo},
        {"CFOP_OPERACAO", nullptr, &TDadosCFOP::Operacao},
        {"CFOP_MOVIMENTA_ESTOQUE", nullptr, &TDadosCFOP::Estoque},
        {"CFOP_IPI_SOMA_BC_ICMS", nullptr, &TDadosCFOP::IPI},
        {"ID_CONTA_CONTABIL", &TDadosCFOP::Conta, nullptr},
        {"SPED_CONTRIBUICOES", nullptr, &TDadosCFOP::Contribuicoes},
        {"SPED_FISCAL", nullptr, &TDadosCFOP::Fiscal},
        {"CFOP_SAI_FE", &TDadosCFOP::SaidaFora, nullptr},
        {"CFOP_SAI_EX", &TDadosCFOP::SaidaExterior, nullptr},
        {"CFOP_ENT_DE", &TDadosCFOP::EntradaDentro, nullptr},
        {"CFOP_ENT_FE", &TDadosCFOP::EntradaFora, nullptr},
        {"CFOP_ENT_EX", &TDadosCFOP::EntradaExterior, nullptr},
        {"CFOP_DEV_DE", &TDadosCFOP::DevDentro, nullptr},
        {"CFOP_DEV_FE", &TDadosCFOP::DevFora, nullptr},
        {"CFOP_DEV_EX", &TDadosCFOP::DevExterior, nullptr},
        {"GERA_COMISSAO", nullptr, &TDadosCFOP::Comissao},
        {"CFOP_CONSIDERA_VENDA", nullptr, &TDadosCFOP::Venda},
    }};
    return colunas;
}

// The integer positions are the code (0), the account (7) and the eight related codes from
// CFOP_SAI_FE to CFOP_DEV_EX (10 to 17). They must match the entries with an Inteiro pointer.
TTipoCampoCFOP TipoCampoCFOP(int Indice) {
    if (Indice == 0 || Indice == 7 || (Indice >= 10 && Indice <= 17))
        return TTipoCampoCFOP::tcInteiro;
    if (Indice == 2)
        return TTipoCampoCFOP::tcMemo;
    return TTipoCampoCFOP::tcTexto;
}

// Zero means no length applies, for integers and for the long description. Apart from the summary,
// the text columns hold a single letter.
int TamanhoCampoCFOP(int Indice) {
    if (TipoCampoCFOP(Indice) != TTipoCampoCFOP::tcTexto)
        return 0;
    return Indice == 1 ? kLimiteResumoCFOP : 1;
}

// An absent field becomes an invalid QVariant, which keeps it apart from 0 and from an empty text.
// An index outside the table throws std::out_of_range from at().
QVariant ValorCampoCFOP(const TDadosCFOP& Dados, int Indice) {
    const TColunaCFOP& c = ColunasCFOP().at(Indice);
    if (c.Inteiro) {
        const TInteiroOpcional& v = Dados.*(c.Inteiro);
        return v.FPresente ? QVariant(v.FValor) : QVariant();
    }
    const TTextoOpcional& v = Dados.*(c.Texto);
    return v.FPresente ? QVariant(v.FValor) : QVariant();
}

void DefinirCampoCFOP(TDadosCFOP& Dados, int Indice, const QVariant& Valor) {
    const TColunaCFOP& c = ColunasCFOP().at(Indice);
    const bool ausente = Valor.isNull() || !Valor.isValid();
    if (c.Inteiro) {
        bool ok = false;
        // Text that is not a number, such as "abc", clears the field just as a null does, so a
        // failed conversion is not stored as 0.
        const int n = ausente ? 0 : Valor.toInt(&ok);
        Dados.*(c.Inteiro) = ausente || !ok ? TInteiroOpcional() : ValorOpcionalInteiro(n);
        return;
    }
    Dados.*(c.Texto) = ausente ? TTextoOpcional() : ValorOpcionalTexto(Valor.toString());
}

// Starts as an entry ("E") inside the state ("D"). The code and the descriptions stay absent, so
// ValidarCFOP refuses the record until the code and the full description are filled in.
TDadosCFOP NovoCFOP() {
    TDadosCFOP d;
    d.Tipo = ValorOpcionalTexto("E");
    d.Operacao = ValorOpcionalTexto("D");
    d.Estoque = ValorOpcionalTexto("S");
    d.IPI = ValorOpcionalTexto("N");
    d.Contribuicoes = ValorOpcionalTexto("S");
    d.Fiscal = ValorOpcionalTexto("S");
    d.Comissao = ValorOpcionalTexto("S");
    d.Venda = ValorOpcionalTexto("S");
    return d;
}

namespace {

// Shared by ValidarCFOP and PendenciasCFOP so that both agree on what is missing. A code of 0 and
// a description made only of spaces count as not filled.
QVector<framework::TCampoObrigatorio> Obrigatorios(const TDadosCFOP& d) {
    return {framework::TCampoObrigatorio::Criar(QString::fromUtf8("Código"),
                                                d.Codigo.FPresente && d.Codigo.FValor != 0),
            framework::TCampoObrigatorio::Criar(
                QString::fromUtf8("Descrição completa"),
                d.Descricao.FPresente && !d.Descricao.FValor.trimmed().isEmpty())};
}

}  // namespace

// Returns the first problem found, or an empty text when the record is accepted. The required
// fields come first, which lets the range test read the code without asking whether it is present.
QString ValidarCFOP(const TDadosCFOP& Dados) {
    const QString faltam = framework::MensagemCamposObrigatorios(Obrigatorios(Dados));
    if (!faltam.isEmpty())
        return faltam;
    // Both ends are accepted: 1101 and 9999 pass, 1100 does not.
    if (Dados.Codigo.FValor < 1101 || Dados.Codigo.FValor > 9999)
        return mensagens_cfop::kFaixaCodigo;
    if (Dados.Resumo.FPresente && Dados.Resumo.FValor.size() > kLimiteResumoCFOP)
        return mensagens_cfop::kResumoLongo;
    return {};
}

QStringList PendenciasCFOP(const TDadosCFOP& Dados) {
    return framework::CamposNaoPreenchidos(Obrigatorios(Dados));
}

// Stops at the first differing column. A member added to the record takes part only once it has an
// entry in the table.
bool CFOPIguais(const TDadosCFOP& A, const TDadosCFOP& B) {
    for (const TColunaCFOP& c : ColunasCFOP()) {
        if (c.Inteiro ? !ValorOpcionalInteiroIgual(A.*(c.Inteiro), B.*(c.Inteiro))
                      : !ValorOpcionalTextoIgual(A.*(c.Texto), B.*(c.Texto)))
            return false;
    }
    return true;
}

// The code is searched as an exact integer and the two descriptions by contained text; only the
// code and the summary are highlighted.
QVector<framework::TCampoBusca> CamposBuscaCFOP() {
    using framework::TCampoBusca;
    using framework::TModoBusca;
    TCampoBusca codigo = TCampoBusca::Criar("CFOP_IDCFOP", QString::fromUtf8("Código"),
                                            TModoBusca::bmInteiroExato, QString(), true);
    TCampoBusca resumo =
        TCampoBusca::Criar("CFOP_DESCRESUMIDA", QString::fromUtf8("Descrição resumida"),
                           TModoBusca::bmContem, QString(), true);
    TCampoBusca descricao =
        TCampoBusca::Criar("CFOP_DESCRICAO", QString::fromUtf8("Descrição completa"),
                           TModoBusca::bmContem, QString(), true);
    return {codigo.EmDestaque(), resumo.EmDestaque(), descricao};
}

// An unknown letter is returned as it came, so unexpected data stays visible.
QString ExibirTipo(const QString& Tipo) {
    if (Tipo == QLatin1String("E"))
        return QStringLiteral("Entrada");
    if (Tipo == QLatin1String("S"))
        return QString::fromUtf8("Saída");
    return Tipo;
}

// "E" means abroad here, whereas in ExibirTipo it means entry; the two are not interchangeable.
QString ExibirOperacao(const QString& Operacao) {
    if (Operacao == QLatin1String("D"))
        return QStringLiteral("Dentro do Estado");
    if (Operacao == QLatin1String("F"))
        return QStringLiteral("Fora do Estado");
    if (Operacao == QLatin1String("E"))
        return QStringLiteral("Exterior");
    return Operacao;
}

QString ExibirCodigoCFOP(int Codigo) {
    // Padding to four digits guarantees a digit before the point: 5102 gives "5.102" and 42 gives
    // "0.042".
    const QString d = QString::number(Codigo).rightJustified(4, QLatin1Char('0'));
    return d.left(d.size() - 3) + QLatin1Char('.') + d.right(3);
}

}  // namespace tax
