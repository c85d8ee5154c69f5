/*
 * Gives the Portuguese texts for coded fields of the note. Enum fields go through a switch and
 * yield a null QString for a value outside it. Numeric fields are looked up by DaTabela in a
 * constant table local to each function, and an unlisted number yields the code followed by a "not
 * defined" word. Codes that arrive as text pass through ComoNumero first, while the VIN mark is
 * compared directly as text. Nothing here reports an error, so callers see a missing code only in
 * the returned text.
 */
#include "dfe/nfe/conversions/core/descricao_nfe.h"

#include <map>

namespace dfe::nfe {

namespace {

using Tabela = std::map<int, const char*>;

// A listed number gives its text; any other the prefix followed directly by the fallback word.
QString DaTabela(const Tabela& t, int numero, const QString& prefixo, const char* palavra) {
    // find is used because the map is const and an unknown number must not add an entry.
    const auto it = t.find(numero);
    if (it != t.end())
        return QString::fromUtf8(it->second);
    // No separator is put in: "99" with "NÃO DEFINIDO" gives "99NÃO DEFINIDO", and an empty prefix
    // leaves the word alone. The tests expect exactly this form.
    return prefixo + QString::fromUtf8(palavra);
}

// Reads a decimal code, ignoring blanks around it and leading zeros, so "1", "01" and " 1 " all
// give 1. Empty or non-numeric text gives 0, which the fuel and colour tables don't contain, so it
// ends in their fallback. Adding a key 0 to either table would make unreadable codes print that
// entry.
int ComoNumero(const QString& codigo) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

QString TipoPagamentoToDescricao(TTipoPagamento tipo, const QString& xPag) {
    using T = TTipoPagamento;
    // Must come before the switch, whose fpOutro case would return "Outro" and drop the free text.
    // A null or empty xPag, including the default argument, falls through to that case. For any
    // other type xPag is ignored.
    if (tipo == T::fpOutro && !xPag.isEmpty())
        return xPag;
    // There is no default label, so compilers that check enum switches can warn when a new payment
    // type has no text. The tests compare these texts character by character, including "Deposito"
    // and "Automatico" without accents.
    switch (tipo) {
        case T::fpDinheiro:
            return QStringLiteral("Dinheiro");
        case T::fpCheque:
            return QStringLiteral("Cheque");
        case T::fpCartaoCredito:
            return QStringLiteral("Cartão de Crédito");
        case T::fpCartaoDebito:
            return QStringLiteral("Cartão de Débito");
        case T::fpCreditoLoja:
            return QStringLiteral("Cartão da Loja (Private Label)");
        case T::fpValeAlimentacao:
            return QStringLiteral("Vale Alimentação");
        case T::fpValeRefeicao:
            return QStringLiteral("Vale Refeição");
        case T::fpValePresente:
            return QStringLiteral("Vale Presente");
        case T::fpValeCombustivel:
            return QStringLiteral("Vale Combustível");
        case T::fpDuplicataMercantil:
            return QStringLiteral("Duplicata Mercantil");
        case T::fpBoletoBancario:
            return QStringLiteral("Boleto Bancário");
        case T::fpDepositoBancario:
            return QStringLiteral("Deposito Bancário");
        case T::fpPagamentoInstantaneo:
            return QStringLiteral("PIX - Dinâmico");
        case T::fpTransfBancario:
            return QStringLiteral("Transferência Bancária");
        case T::fpProgramaFidelidade:
            return QStringLiteral("Programa Fidelidade");
        case T::fpSemPagamento:
            return QStringLiteral("Sem Pagamento");
        case T::fpRegimeEspecial:
            return QStringLiteral("Regime Especial NFF");
        case T::fpOutro:
            return QStringLiteral("Outro");
        case T::fpPagamentoInstantaneoEstatico:
            return QStringLiteral("PIX - Estático");
        case T::fpCreditoEmLojaPorDevolucao:
            return QStringLiteral("Crédito em Loja");
        case T::fpFalhaHardware:
            return QStringLiteral("Falha de hardware do sistema emissor");
        case T::fpPagamentoPosterior:
            return QStringLiteral("Pagamento Posterior");
        case T::fpPagInstantaneoPIXAutomatico:
            return QStringLiteral("PIX - Automatico");
        case T::fpTEFBookTransfer:
            return QStringLiteral("TEF - Book Transfer");
    }
    // Reached by a value that matches no case, such as one cast from an unlisted integer.
    return QString();
}

// These texts carry no leading code, unlike those for freight, operation and vehicle condition.
QString IndicadorProcessoToDescricao(TIndicadorProcesso valor) {
    switch (valor) {
        case TIndicadorProcesso::ipSEFAZ:
            return QStringLiteral("SEFAZ");
        case TIndicadorProcesso::ipJusticaFederal:
            return QStringLiteral("JUSTIÇA FEDERAL");
        case TIndicadorProcesso::ipJusticaEstadual:
            return QStringLiteral("JUSTIÇA ESTADUAL");
        case TIndicadorProcesso::ipSecexRFB:
            return QStringLiteral("SECEX / RFB");
        case TIndicadorProcesso::ipCONFAZ:
            return QStringLiteral("CONFAZ");
        case TIndicadorProcesso::ipOutros:
            return QStringLiteral("OUTROS");
    }
    return QString();
}

QString ModalidadeFreteToDescricao(TModalidadeFrete valor, TVersaoDF versao) {
    // An exact comparison: any version other than ve400 takes the older wording.
    const bool v400 = versao == TVersaoDF::ve400;
    switch (valor) {
        case TModalidadeFrete::mfContaEmitente:
            // The version changes the text of the first two modalities only. Code 0 is "0 -
            // REMETENTE" in ve400 and "0 - EMITENTE" otherwise.
            return v400 ? QStringLiteral("0 - REMETENTE") : QStringLiteral("0 - EMITENTE");
        case TModalidadeFrete::mfContaDestinatario:
            return v400 ? QStringLiteral("1 - DESTINATARIO") : QStringLiteral("1 - DEST/REM");
        case TModalidadeFrete::mfContaTerceiros:
            return QStringLiteral("2 - TERCEIROS");
        case TModalidadeFrete::mfProprioRemetente:
            return QStringLiteral("3 - PROP/REMT");
        case TModalidadeFrete::mfProprioDestinatario:
            return QStringLiteral("4 - PROP/DEST");
        case TModalidadeFrete::mfSemFrete:
            return QStringLiteral("9 - SEM FRETE");
    }
    return QString();
}

// The leading digit is written into each text rather than derived from the enum value, so a
// changed code has to be edited here too. The same holds for the freight, vehicle condition and
// firearm texts.
QString TipoOperacaoToDescricao(TTipoOperacao valor) {
    switch (valor) {
        case TTipoOperacao::toVendaConcessionaria:
            return QStringLiteral("1-VENDA CONCESSIONÁRIA");
        case TTipoOperacao::toFaturamentoDireto:
            return QStringLiteral("2-FAT. DIRETO CONS. FINAL");
        case TTipoOperacao::toVendaDireta:
            return QStringLiteral("3-VENDA DIRETA");
        case TTipoOperacao::toOutros:
            return QStringLiteral("0-OUTROS");
    }
    return QString();
}

// The lookup uses the parsed number, but the fallback prints the code as it was received. "1" and
// "01" both give "01-ÁLCOOL", while " 99 " gives " 99 NÃO DEFINIDO" with its blanks kept.
QString CombustivelToDescricao(const QString& codigo) {
    // Built once, on the first call, and only read afterwards. C++ guarantees that this
    // initialization is safe when threads make the first call together.
    static const Tabela t = {
        {1, "01-ÁLCOOL"},
        {2, "02-GASOLINA"},
        {3, "03-DIESEL"},
        {4, "04-GASOGÊNIO"},
        {5, "05-GÁS METANO"},
        {6, "06-ELETRICO/F INTERNA"},
        {7, "07-ELETRICO/F EXTERNA"},
        {8, "08-GASOLINA/GNC"},
        {9, "09-ÁLCOOL/GNC"},
        {10, "10-DIESEL / GNC"},
        {11, "11-VIDE CAMPO OBSERVAÇÃO"},
        {12, "12-ÁLCOOL/GNV"},
        {13, "13-GASOLINA/GNV"},
        {14, "14-DIESEL/GNV"},
        {15, "15-GÁS NATURAL VEICULAR"},
        {16, "16-ÁLCOOL/GASOLINA"},
        {17, "17-GASOLINA/ÁLCOOL/GNV"},
        {18, "18-GASOLINA/ELÉTRICO"},
        {19, "19-GASOLINA/ÁLCOOL/ELÉTRICO"},
        {20, "20-GÁS/NATURAL/LIQUEFEITO"},
        {21, "21-DIESEL/ELÉTRICO"},
        {22, "22-HÍBRIDO"},
        {23, "23-HÍBRIDO PLUG-IN"},
        {24, "24-ELÉTRICO"},
        {25, "25-CÉLULA COMBUSTÍVEL"},
        {26, "26-HÍBRIDO/GÁS NATURAL VEICULAR"},
        {27, "27-ETANOL/ELÉTRICO"},
    };
    return DaTabela(t, ComoNumero(codigo), codigo, "NÃO DEFINIDO");
}

// Works like the fuel lookup, with codes 1 to 16 and the feminine fallback word: "17" gives "17NÃO
// DEFINIDA" and an empty code gives just "NÃO DEFINIDA".
QString CorDENATRANToDescricao(const QString& codigo) {
    static const Tabela t = {
        {1, "01-AMARELO"}, {2, "02-AZUL"},    {3, "03-BEGE"},      {4, "04-BRANCA"},
        {5, "05-CINZA"},   {6, "06-DOURADA"}, {7, "07-GRENÁ"},     {8, "08-LARANJA"},
        {9, "09-MARROM"},  {10, "10-PRATA"},  {11, "11-PRETA"},    {12, "12-ROSA"},
        {13, "13-ROXA"},   {14, "14-VERDE"},  {15, "15-VERMELHA"}, {16, "16-FANTASIA"},
    };
    return DaTabela(t, ComoNumero(codigo), codigo, "NÃO DEFINIDA");
}

// The code is already a number here, so no parsing takes place and 0 is simply an unlisted code.
QString TipoVeiculoToDescricao(int codigo) {
    static const Tabela t = {
        {1, "01-BICICLETA"},
        {2, "02-CICLOMOTOR"},
        {3, "03-MOTONETA"},
        {4, "04-MOTOCICLETA"},
        {5, "05-TRICICLO"},
        {6, "06-AUTOMÓVEL"},
        {7, "07-MICROONIBUS"},
        {8, "08-ONIBUS"},
        {9, "09-BONDE"},
        {10, "10-REBOQUE"},
        {11, "11-SEMI-REBOQUE"},
        {12, "12-CHARRETE"},
        {13, "13-CAMIONETA"},
        {14, "14-CAMINHÃO"},
        {15, "15-CARROÇA"},
        {16, "16-CARRO DE MÃO"},
        {17, "17-CAMINHÃO TRATOR"},
        {18, "18-TRATOR DE RODAS"},
        {19, "19-TRATOR DE ESTEIRAS"},
        {20, "20-TRATOR MISTO"},
        {21, "21-QUADRICICLO"},
        {22, "22-CHASSI/PLATAFORMA"},
        {23, "23-CAMINHONETE"},
        {24, "24-SIDE-CAR"},
        {25, "25-UTILITÁRIO"},
        {26, "26-MOTOR-CASA"},
    };
    // The prefix is the plain number without zero padding: 27 gives "27NÃO DEFINIDO", and 0 gives
    // "0NÃO DEFINIDO".
    return DaTabela(t, codigo, QString::number(codigo), "NÃO DEFINIDO");
}

// Codes 1 to 7 are listed; 8 gives "8NÃO DEFINIDA".
QString EspecieVeiculoToDescricao(int codigo) {
    static const Tabela t = {
        {1, "01-PASSAGEIRO"}, {2, "02-CARGA"},    {3, "03-MISTO"},   {4, "04-CORRIDA"},
        {5, "05-TRAÇÃO"},     {6, "06-ESPECIAL"}, {7, "07-COLEÇÃO"},
    };
    return DaTabela(t, codigo, QString::number(codigo), "NÃO DEFINIDA");
}

// The comparison is exact: "r" or "R " isn't recognized. Unlike the table lookups, the fallback
// doesn't repeat the code it was given.
QString VINToDescricao(const QString& vin) {
    if (vin == QLatin1String("R"))
        return QStringLiteral("R-REMARCADO");
    if (vin == QLatin1String("N"))
        return QStringLiteral("N-NORMAL");
    return QStringLiteral("NÃO DEFINIDA");
}

QString CondicaoVeiculoToDescricao(TCondicaoVeiculo valor) {
    switch (valor) {
        case TCondicaoVeiculo::cvAcabado:
            return QStringLiteral("1-ACABADO");
        case TCondicaoVeiculo::cvInacabado:
            return QStringLiteral("2-INACABADO");
        case TCondicaoVeiculo::cvSemiAcabado:
            return QStringLiteral("3-SEMI-ACABADO");
    }
    return QString();
}

// Here 0 is a listed code, so a field left at 0 prints "0-NÃO HÁ" and not the fallback. The codes
// jump from 4 to 9, and 5 to 8 give the fallback, for example "5NÃO DEFINIDO".
QString RestricaoVeiculoToDescricao(int codigo) {
    static const Tabela t = {
        {0, "0-NÃO HÁ"},
        {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
        {2, "2-RESERVA DE DOMICÍLIO"},
        {3, "3-RESERVA DE DOMÍNIO"},
        {4, "4-PENHOR DE VEÍCULOS"},
        {9, "9-OUTRAS"},
    };
    return DaTabela(t, codigo, QString::number(codigo), "NÃO DEFINIDO");
}

QString TipoArmaToDescricao(TTipoArma valor) {
    switch (valor) {
        case TTipoArma::taUsoPermitido:
            return QStringLiteral("0-USO PERMITIDO");
        case TTipoArma::taUsoRestrito:
            return QStringLiteral("1-USO RESTRITO");
    }
    return QString();
}

}  // namespace dfe::nfe
