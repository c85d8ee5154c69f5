/*
 * Keeps a migration sheet in memory as rows of cell texts and supplies the header layouts, the
 * instruction texts, trimmed cell access and decimal parsing. Two parallel vectors back the grid,
 * one for the texts and one for the marks of cells stored as numbers, so rows are added to and
 * cleared from both together. That mark tells LerDecimalPlanilha which notation to expect: "1.234"
 * is refused as typed text but read as 1.234 from a number cell.
 */
#include "registrations/migration/core/planilha_migracao.h"

#include <QRegularExpression>

namespace registrations {

using platform::base::Currency;

QString LegendaMigracao(TMigracaoTipo tipo) {
    switch (tipo) {
        case TMigracaoTipo::mtClientes:
            return QStringLiteral("Clientes");
        case TMigracaoTipo::mtFornecedores:
            return QStringLiteral("Fornecedores");
        case TMigracaoTipo::mtProdutos:
            return QStringLiteral("Produtos");
    }
    return {};
}

// The order is a contract: the row rules in validacao_planilha.cpp read many columns by fixed
// position, such as PRAZO_PAGAMENTO at 16 and NCM at 13, so a name inserted earlier shifts them.
QString ColunasModeloMigracao(TMigracaoTipo tipo) {
    switch (tipo) {
        case TMigracaoTipo::mtClientes:
            return QStringLiteral(
                "CODIGO_ORIGEM;TIPO_PESSOA;NOME_RAZAO_SOCIAL;NOME_FANTASIA;CPF_CNPJ;IE_RG;"
                "INDICADOR_IE;EMAIL;TELEFONE;CEP;LOGRADOURO;NUMERO;COMPLEMENTO;BAIRRO;CIDADE;UF;"
                "LIMITE_CREDITO;GRUPO;ATIVO;OBSERVACAO");
        case TMigracaoTipo::mtFornecedores:
            return QStringLiteral(
                "CODIGO_ORIGEM;TIPO_PESSOA;RAZAO_SOCIAL;NOME_FANTASIA;CPF_CNPJ;IE_RG;CONTATO;"
                "TELEFONE;EMAIL;CEP;LOGRADOURO;NUMERO;COMPLEMENTO;BAIRRO;CIDADE;UF;"
                "PRAZO_PAGAMENTO;OBSERVACAO");
        case TMigracaoTipo::mtProdutos:
            return QStringLiteral(
                "PROD_IDPRODUTO;CODIGO_ORIGEM;DESCRICAO;CODIGO_BARRAS;UNIDADE;DEPARTAMENTO;SECAO;"
                "MARCA;PRECO_CUSTO;PRECO_VENDA;ESTOQUE_INICIAL;ESTOQUE_MINIMO;LOCALIZACAO;NCM;CEST;"
                "SITUACAO_TRIBUTARIA;ALIQUOTA_ICMS;ATIVO;OBSERVACAO");
    }
    return {};
}

QString InstrucoesModeloMigracao(TMigracaoTipo tipo) {
    QString texto = QString::fromUtf8(
        "Preencha as linhas abaixo, preserve as instruções e o cabeçalho. As colunas estão como "
        "texto; ao colar dados, use colagem como texto para preservar zeros à esquerda.");
    // Each kind's text continues the common sentences, hence its leading space.
    switch (tipo) {
        case TMigracaoTipo::mtClientes:
            texto += QString::fromUtf8(
                " CODIGO_ORIGEM serve apenas para validar duplicidades neste arquivo; não é "
                "gravado. "
                "Grupo informado que ainda não existe será criado.");
            break;
        case TMigracaoTipo::mtFornecedores:
            texto += QString::fromUtf8(
                " CODIGO_ORIGEM serve apenas para validar duplicidades neste arquivo; não é "
                "gravado.");
            break;
        case TMigracaoTipo::mtProdutos:
            texto += QString::fromUtf8(
                " PROD_IDPRODUTO identifica produtos existentes para atualização quando a opção "
                "estiver marcada. Deixe em branco para inserir e gerar novo código. CODIGO_ORIGEM "
                "será gravado em PROD_CODLIVRE. Unidade, departamento, seção e marca ausentes "
                "serão "
                "criados. O estoque de produtos existentes só será ajustado se a opção de estoque "
                "estiver marcada.");
            break;
    }
    return texto;
}

void TPlanilhaMigracao::Limpar() {
    linhas_.clear();
    numericas_.clear();
    celulas_ = 0;
}

void TPlanilhaMigracao::AdicionarLinha(const QStringList& celulas) {
    linhas_.push_back(celulas);
    numericas_.emplace_back();
    celulas_ += celulas.size();
}

// The reference points into the grid, so it must not be kept across a call that adds rows or
// clears them.
const QStringList& TPlanilhaMigracao::GetLinha(int AIndice) const {
    if (AIndice < 0 || AIndice >= GetQuantidade())
        throw std::out_of_range("Indice de linha fora do intervalo: " + std::to_string(AIndice));
    return linhas_[static_cast<size_t>(AIndice)];
}

// Zero-based index of the first data row; the header is the row just above it. With the INSTRUCOES
// marker the header sits at index 2 and data starts at 3; otherwise they are at 0 and 1.
int TPlanilhaMigracao::PrimeiraLinhaDados() const {
    if (!linhas_.empty() && !linhas_.front().isEmpty() &&
        linhas_.front().front().trimmed().compare(QStringLiteral("INSTRUCOES"),
                                                  Qt::CaseInsensitive) == 0)
        return 3;
    return 1;
}

// Positions are zero-based. Writing (5, 3) into a grid of three rows adds rows 3 to 5 and then
// widens row 5 to four cells, which raises celulas_ by 4.
void TPlanilhaMigracao::DefinirCelula(int linha, int coluna, const QString& texto, bool numerica) {
    while (GetQuantidade() <= linha)
        AdicionarLinha();
    QStringList& celulas = linhas_[static_cast<size_t>(linha)];
    if (celulas.size() <= coluna) {
        celulas_ += coluna + 1 - celulas.size();
        celulas.resize(coluna + 1);
    }
    celulas[coluna] = texto;
    std::vector<bool>& marcas = numericas_[static_cast<size_t>(linha)];
    // Marks grow only for a number cell, because a position past their end already reads as text.
    // An existing mark is still overwritten below, so text written over a number clears it.
    if (numerica && marcas.size() <= static_cast<size_t>(coluna))
        marcas.resize(static_cast<size_t>(coluna) + 1, false);
    if (static_cast<size_t>(coluna) < marcas.size())
        marcas[static_cast<size_t>(coluna)] = numerica;
}

bool TPlanilhaMigracao::CelulaNumerica(int linha, int coluna) const {
    if (linha < 0 || linha >= GetQuantidade() || coluna < 0)
        return false;
    const std::vector<bool>& marcas = numericas_[static_cast<size_t>(linha)];
    return static_cast<size_t>(coluna) < marcas.size() && marcas[static_cast<size_t>(coluna)];
}

// A position outside the row reads as blank, so rows shorter than the header need no padding.
QString ValorCelula(const QStringList& linha, int indice) {
    if (indice < 0 || indice >= linha.size())
        return {};
    return linha.at(indice).trimmed();
}

bool LinhaVazia(const QStringList& linha) {
    for (const QString& celula : linha) {
        if (!celula.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString LetrasColuna(int numero) {
    if (numero <= 0)
        return QStringLiteral("A");
    QString letras;
    // Subtracting 1 before each division makes up for the missing zero digit: 28 gives 27 % 26 =
    // 1, "B", then 27 / 26 = 1, "A", hence "AB".
    while (numero > 0) {
        const int resto = (numero - 1) % 26;
        letras.prepend(QChar('A' + resto));
        numero = (numero - 1) / 26;
    }
    return letras;
}

namespace {

// Plain "[sign]digits[.digits]" with at most one point, parsed exactly to four decimals.
bool LerPonto(const QString& texto, Currency& valor) {
    if (texto.count('.') > 1 || texto.contains(','))
        return false;
    // At least one digit is required: "5." and ".5" match, a lone "." does not.
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!forma.match(texto).hasMatch())
        return false;
    const std::optional<Currency> lido = Currency::Parse(texto);
    if (!lido)
        return false;
    valor = *lido;
    return true;
}

}  // namespace

bool LerDecimalPlanilha(const QString& entrada, Currency& valor, bool celulaNumerica) {
    // Cleared first, so a refused text leaves zero in valor and not the caller's earlier value.
    valor = Currency();
    const QString texto = entrada.trimmed();
    if (texto.isEmpty())
        return false;
    if (celulaNumerica) {
        // Number cells carry the file's own notation, possibly with an exponent (1.5E-2).
        if (texto.contains('e', Qt::CaseInsensitive)) {
            static const QRegularExpression forma(
                QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?\\d{1,3}$"));
            if (!forma.match(texto).hasMatch())
                return false;
            bool ok = false;
            const double numero = texto.toDouble(&ok);
            // At four decimals a signed 64-bit count ends near 9.22e14, so larger magnitudes are
            // refused before the conversion.
            if (!ok || !(numero < 9.2e14 && numero > -9.2e14))
                return false;
            valor = Currency::FromDoubleBankers(numero);
            return true;
        }
        return LerPonto(texto, valor);
    }
    const qsizetype ultimaVirgula = texto.lastIndexOf(',');
    const qsizetype ultimoPonto = texto.lastIndexOf('.');
    QString normal = texto;
    if (ultimaVirgula < 0) {
        // A lone point before exactly three digits reads as a thousands group ("1.234").
        static const QRegularExpression milhar(QStringLiteral("^[+-]?(\\d+)\\.\\d{3}$"));
        const QRegularExpressionMatch m = milhar.match(texto);
        // A group made up of zeros cannot be thousands, so "0.250" goes on as a decimal while
        // "1.234" stops here.
        if (m.hasMatch() && m.captured(1).count('0') != m.captured(1).size())
            return false;
    } else if (ultimoPonto < 0) {
        // A lone comma is the decimal separator, even before three digits: "1,234" becomes 1.234.
        normal.replace(',', '.');
    } else if (ultimoPonto < ultimaVirgula) {
        // The separator further right is the decimal one. The points must go before the comma
        // turns into a point: "1.234,56" becomes "1234,56" and then "1234.56".
        normal.remove('.');
        normal.replace(',', '.');
    } else {
        normal.remove(',');
    }
    return LerPonto(normal, valor);
}

}  // namespace registrations
