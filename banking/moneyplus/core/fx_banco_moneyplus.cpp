// MoneyPlus layout: identity, nosso-número digit, the barcode's free field, printed fields and
// the CNAB 400 records ("1", "2", "7"). The CNAB 240 segments are in
// fx_banco_moneyplus_cnab240.cpp, the code tables in fx_banco_moneyplus_codigos.cpp; headers,
// trailers and both return readers are the generic ones.
#include "banking/moneyplus/core/fx_banco_moneyplus.h"

#include <span>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A number of the slip or the files as its digits, without the zeros in front, zero-filled to
// `largura`; any other character, or more significant digits than the field holds, raises
// naming the field.
QString Digitos(const QString& valor, int largura, const char* campo) {
    const QString texto = valor.trimmed();
    for (QChar ch : texto) {
        // QChar::isDigit also accepts decimal digits of other scripts, which lie above '9' in
        // Unicode; the second test keeps the field to 0 to 9.
        if (!ch.isDigit() || ch.unicode() > '9') {
            throw EFxBoleto(QStringLiteral("O campo %1 é numérico e recebeu: %2")
                                .arg(QString::fromUtf8(campo), texto));
        }
    }
    // The zeros go first so that only significant digits count against the width: "0001234" fits a
    // field of 4, while "12345" is refused there.
    return CampoNumerico(SemZerosAEsquerda(texto), largura, campo);
}

// The two blanks are added even when a part is empty: "RUA A" with no number and the complement
// "FUNDOS" has two blanks in the middle.
QString Endereco(const QString& logradouro, const QString& numero, const QString& complemento) {
    return logradouro + QChar(' ') + numero + QChar(' ') + complemento;
}

// One line of a species table: the abbreviation used in the title and the two-digit code of the
// file. Both point to string literals, so a returned code stays valid for the whole run.
struct Especie {
    const char* sigla;
    const char* codigo;
};

// The species of the CNAB 240 detail and of the CNAB 400 detail of layout versions other than 2.
constexpr Especie kEspecies[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
    {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
    {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
    {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
};
// Where the two lists differ from 23 on.
constexpr Especie kEspecies240Fim[] = {{"NF", "23"}, {"DD", "24"}, {"CPR", "25"}};
// Code 23 is "PF" here and "NF" in the CNAB 240 list, which is why the common table stops at 22
// and the lookup continues in the list of the format in use.
constexpr Especie kEspecies400Fim[] = {
    {"PF", "23"},  {"DD", "24"}, {"CPR", "25"}, {"WT", "26"}, {"DAE", "27"}, {"DAM", "28"},
    {"DAU", "29"}, {"EC", "30"}, {"CC", "31"},  {"BP", "32"}, {"OU", "99"},
};
// A numbering of its own: "DM" is "01" here but "02" in the common table, and "DS" is "12" instead
// of "04". Version 2 must therefore not fall back on kEspecies.
constexpr Especie kEspeciesVersao2[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
};

// Returns a null pointer when the abbreviation is absent and leaves the decision to the caller,
// which tries another table, uses "99" or raises. The comparison ignores case, so "dm" finds "DM".
const char* CodigoEspecie(std::span<const Especie> tabela, const QString& especie) {
    for (const Especie& e : tabela) {
        if (especie.compare(QLatin1String(e.sigla), Qt::CaseInsensitive) == 0) {
            return e.codigo;
        }
    }
    return nullptr;
}

}  // namespace

TFxBancoBradescoMoneyPlus::TFxBancoBradescoMoneyPlus(TFxBanco* AOwner)
    : TFxBancoPadraoBradesco(AOwner, "MONEYPLUS", 274, 7, 2) {
    FDigitosSequencialArquivoRemessa = 7;
}

void RegistrarLayoutMoneyPlus() {
    // The factory captures nothing and builds a new layout object for the TFxBanco it receives,
    // handing ownership to the caller through the unique_ptr.
    RegistrarLayout(cobMoneyPlus, [](TFxBanco* dono) {
        return std::make_unique<TFxBancoBradescoMoneyPlus>(dono);
    });
}

// Version 2 changes the CNAB 400 detail in several places: its own species table, blanks in the
// issue, debit, instruction and guarantor fields, and a record "7". It has no effect on the
// species in CNAB 240.
bool TFxBancoBradescoMoneyPlus::VersaoDois() const {
    return fpLayoutVersaoArquivo == 2;
}

// In the CNAB 400 records, version 3 differs from versions other than 2 by one thing, the extra
// record "2" for a title with protest.
bool TFxBancoBradescoMoneyPlus::VersaoTres() const {
    return fpLayoutVersaoArquivo == 3;
}

// The width depends on the destination: wallet "09" becomes "09" in the barcode and "009" in the
// records. A wallet with a letter raises in both.
QString TFxBancoBradescoMoneyPlus::CarteiraNumerica(const TFxTitulo& titulo, int largura) const {
    return Digitos(titulo.Carteira(), largura, "carteira");
}

// 4 digits in the barcode and 5 in the records, so a branch of 5 significant digits can go into a
// file but is refused for the slip.
QString TFxBancoBradescoMoneyPlus::AgenciaNumerica(int largura) const {
    return Digitos(Cedente().Agencia(), largura, "agência");
}

// 7 digits in the barcode and the CNAB 400 records, 12 in CNAB 240. An account of 8 significant
// digits is thus accepted in CNAB 240 alone.
QString TFxBancoBradescoMoneyPlus::ContaNumerica(int largura) const {
    return Digitos(Cedente().Conta(), largura, "conta");
}

// Branch (4), wallet (2), nosso número (11), account (7) and "0".
QString TFxBancoBradescoMoneyPlus::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    // The widths add up to the 25 positions of the free field: 4 + 2 + 11 + 7 + 1. Branch 1234,
    // wallet 09, number 123 and account 4567 give 1234 09 00000000123 0004567 0, without the
    // blanks. Digitos raises instead of letting a part grow, which would shift those after it.
    return AgenciaNumerica(4) + CarteiraNumerica(titulo, 2) +
           Digitos(titulo.NossoNumero(), 11, "nosso número") + ContaNumerica(7) + QChar('0');
}

QString TFxBancoBradescoMoneyPlus::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // Wallet and number are printed as the title holds them, with no zero-filling here; the check
    // digit is computed anew on each call.
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoBradescoMoneyPlus::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // For print, the account loses its mask and leading zeros: branch "01234", account "0004567"
    // and digit "8" read "1234 / 4567-8". An account with no digits left is shown as "0", so the
    // dash has a number before it.
    const QString conta = SemZerosAEsquerda(SomenteNumeros(c.Conta()));
    return c.Agencia().right(4) + QStringLiteral(" / ") +
           (conta.isEmpty() ? QStringLiteral("0") : conta) + QChar('-') + c.ContaDigito;
}

// The species code of the title; a species outside the format's table is refused naming the
// field (layout version 2 takes a two-character code as written), except in CNAB 240, where
// the bank's "99" stands for any other.
QString TFxBancoBradescoMoneyPlus::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    // The format is tested before the layout version, so CNAB 240 uses its own tables whatever the
    // version. "NF" gives "23" there, while "PF", known to CNAB 400 only, gives "99".
    if (FxBoleto().LayoutRemessa == c240) {
        const char* codigo = CodigoEspecie(kEspecies, especie);
        if (codigo == nullptr) {
            codigo = CodigoEspecie(kEspecies240Fim, especie);
        }
        return QLatin1String(codigo != nullptr ? codigo : "99");
    }
    if (VersaoDois()) {
        // The table comes before the two-character rule; in the other order "DM" would go out as
        // "DM" and not as "01". An unlisted pair such as "02" or "xy" passes as "02" or "XY", and
        // a longer unlisted one such as "DMI" falls through to the error.
        if (const char* codigo = CodigoEspecie(kEspeciesVersao2, especie)) {
            return QLatin1String(codigo);
        }
        if (especie.size() == 2) {
            return especie.toUpper();
        }
    } else {
        const char* codigo = CodigoEspecie(kEspecies, especie);
        if (codigo == nullptr) {
            codigo = CodigoEspecie(kEspecies400Fim, especie);
        }
        if (codigo != nullptr) {
            return QLatin1String(codigo);
        }
    }
    // Reached from both CNAB 400 branches. Raising stops the remittance before the detail is added
    // to it.
    throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                   "código para \"%1\".")
                        .arg(especie));
}

// "0" no fine, "1" a fixed amount, "2" a percentage (the CNAB 240 segment R).
QString TFxBancoBradescoMoneyPlus::CodigoMultaRemessa(const TFxTitulo& titulo) {
    // A negative value counts as no fine, the same test the CNAB 400 detail applies.
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("0");
    }
    // PercentualMulta holds an amount when MultaValorFixo is set and a percentage otherwise, so
    // this code tells the bank how to read the number beside it.
    return titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
}

// Adds between one and several records for a title, in this order: the detail "1", the message
// record if there is one, the record "2" of version 3 or the record "7" of version 2. Each is
// appended before the next is built, because the sequence number at 395 is the size of `remessa`
// plus 1: with the header in place, the first detail is number 2.
void TFxBancoBradescoMoneyPlus::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    const bool v2 = VersaoDois();
    const bool multa = titulo.PercentualMulta > 0;
    // Dates before 1 January 2000, the unset 0 among them, are taken as no discount date.
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);
    // Without a guarantor's document the kind is "0", never a person's "1" with zeros.
    const QString tipoAvalista =
        avalista.CNPJCPF.trimmed().isEmpty() ? QStringLiteral("0") : CodigoTipoAvalista(titulo);
    using enum TipoCampoCnab;
    // The entries give start, width, kind and content, and cover 1 to 400 without gaps: each start
    // is the previous start plus its width, so a changed width moves all that follow. A fine goes
    // out with code "2" even when it is a fixed amount, because PercentualMultaSobreDocumento
    // turns it into a percentage of the document; the "1" of CodigoMultaRemessa belongs to segment
    // R. In version 2 the guarantor's fields, 335 to 389, are blank.
    QString detalhe =
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 5, Zeros},
                {7, 1, Zeros},
                {8, 5, Zeros},
                {13, 7, Zeros},
                {20, 1, Zeros},
                {21, 1, Zeros},
                {22, 3, Fixo, CarteiraNumerica(titulo, 3), "carteira"},
                {25, 5, Fixo, AgenciaNumerica(5), "agência"},
                {30, 7, Fixo, ContaNumerica(7), "conta"},
                {37, 1, Num, c.ContaDigito.trimmed(), "dígito da conta"},
                {38, 15, Alfa, titulo.SeuNumero, "seu número"},
                {53, 10, Brancos},
                {63, 3, Fixo, v2 ? "274" : "000", "banco"},
                {66, 1, Fixo, multa ? "2" : "0", "código da multa"},
                {67, 4, Fixo,
                 multa ? layout::Escalado(PercentualMultaSobreDocumento(titulo), 4,
                                          "percentual da multa (posições 67 a 70)")
                       : QStringLiteral("0000"),
                 "percentual da multa"},
                {71, 11, Num, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito, "dígito do nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
                {93, 1, Fixo, v2 ? QStringLiteral(" ") : CodigoDistribuicaoBoleto(titulo),
                 "emissão do boleto"},
                {94, 1, Fixo, v2 ? " " : "N", "débito automático"},
                {95, 10, Brancos},
                {105, 1, Brancos},
                {106, 1, Fixo, v2 ? " " : "2", "aviso de débito"},
                {107, 2, Fixo, v2 ? "01" : "  ", "quantidade de pagamentos"},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Zeros},
                {143, 5, Zeros},
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, v2 ? QStringLiteral("    ") : MontarInstrucoesProtesto400(titulo),
                 "instruções"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa, Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento),
                 "endereço do sacado"},
                {315, 12, Alfa, sacado.Mensagem, "primeira mensagem"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 1, Fixo, v2 ? QStringLiteral(" ") : tipoAvalista,
                 "tipo de inscrição do avalista"},
                {336, 14, v2 ? Brancos : Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
                {350, 40, v2 ? Brancos : Alfa, avalista.NomeAvalista, "nome do avalista"},
                {390, 5, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            });
    // Only the first NF-e of the title is sent; further ones in the list are left out.
    if (!titulo.ListaDadosNFe.empty()) {
        const QString chave = titulo.ListaDadosNFe.front().ChaveNFe.trimmed();
        // Both tests are needed: the size alone would accept 44 characters with a letter among
        // them, and the digits alone a key that is too short.
        if (chave.size() != 44 || SomenteNumeros(chave) != chave) {
            throw EFxBoleto(QStringLiteral("O campo chave da NF-e (posições 401 a 444) pede os 44 "
                                           "dígitos da chave e recebeu: %1")
                                .arg(chave));
        }
        // Joined after Montar because the record is laid out with 400 positions; the key takes 401
        // to 444, and a title without NF-e keeps a line of 400.
        detalhe += chave;
    }
    remessa.append(detalhe);

    // The size passed already counts the detail just appended, so it equals that detail's sequence
    // number.
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    // An empty text means the title has no messages. Appending it would put a blank line in the
    // file and raise the number of the records after it.
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }

    // A protest date equal to or before the due date, as when it is not set, adds no record. The
    // messages are read with value(), which gives an empty text past the end of the list, so fewer
    // than four are accepted.
    if (VersaoTres() && titulo.DataProtesto() > titulo.Vencimento()) {
        remessa.append(
            Registro(400, QStringLiteral("de mensagens e endereço (tipo 2)"))
                .Montar({
                    {1, 1, Fixo, "2", "tipo de registro"},
                    {2, 80, Alfa, titulo.Mensagem.value(0), "mensagem 1"},
                    {82, 80, Alfa, titulo.Mensagem.value(1), "mensagem 2"},
                    {162, 80, Alfa, titulo.Mensagem.value(2), "mensagem 3"},
                    {242, 80, Alfa, titulo.Mensagem.value(3), "mensagem 4"},
                    {322, 6, Alfa, sacado.Numero, "número do endereço"},
                    {328, 20, Alfa, sacado.Bairro, "bairro do sacado"},
                    {348, 2, Alfa, sacado.UF, "UF do sacado"},
                    {350, 30, Alfa, sacado.Cidade, "cidade do sacado"},
                    {380, 15, Brancos},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }

    // Versions 2 and 3 exclude each other, so a file has either this record or the one above. The
    // guarantor's name decides whether it is written; the wallet, account and nosso número at its
    // end tie it to the title's detail.
    if (v2 && !avalista.NomeAvalista.trimmed().isEmpty()) {
        remessa.append(
            Registro(400, QStringLiteral("de sacador avalista (tipo 7)"))
                .Montar({
                    {1, 1, Fixo, "7", "tipo de registro"},
                    {2, 45, Alfa, avalista.Logradouro, "endereço do avalista"},
                    {47, 8, Num, SomenteNumeros(avalista.CEP), "CEP do avalista"},
                    {55, 20, Alfa, avalista.Cidade, "cidade do avalista"},
                    {75, 2, Alfa, avalista.UF, "UF do avalista"},
                    {77, 290, Brancos},
                    {367, 3, Fixo, CarteiraNumerica(titulo, 3), "carteira"},
                    {370, 5, Fixo, AgenciaNumerica(5), "agência"},
                    {375, 7, Fixo, ContaNumerica(7), "conta"},
                    {382, 1, Num, c.ContaDigito.trimmed(), "dígito da conta"},
                    {383, 11, Num, titulo.NossoNumero(), "nosso número"},
                    {394, 1, Fixo, nn.Digito, "dígito do nosso número"},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

TabelaBeneficiarioRetorno TFxBancoBradescoMoneyPlus::BeneficiarioRetorno(
    const QStringList& retorno) {
    TabelaBeneficiarioRetorno t = BeneficiarioRetornoPadrao400(retorno);
    using I = ItemBeneficiario;
    // The length of the first line tells the format, so `retorno` must have at least one line. For
    // CNAB 240 the Convenio item is marked absent, with the reason in the text; a CNAB 400 return
    // keeps the base table unchanged.
    if (retorno[0].size() == 240) {
        t.Ausente(I::Convenio, QStringLiteral("a MoneyPlus deixa 33-52 em branco"));
    }
    return t;
}

}  // namespace banking
