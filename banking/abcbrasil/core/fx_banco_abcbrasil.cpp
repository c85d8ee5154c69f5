// ABC Brasil layout: identity, nosso número and its digit, the barcode free field, printed
// fields, the CNAB 400 remittance and return. The CNAB 240 records are in
// fx_banco_abcbrasil_cnab240.cpp, the code tables in fx_banco_abcbrasil_codigos.cpp.
#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A field of the check digit and barcode: digits only, else refused naming the field.
QString Digitos(const QString& valor, const char* campo) {
    // Only the outer spaces are dropped; a space, dot or hyphen inside the value is refused, and
    // the message quotes the value as it was typed.
    const QString texto = valor.trimmed();
    if (!texto.isEmpty() && !platform::fxutil::ApenasDigitos(texto)) {
        throw EFxBoleto(QStringLiteral("O campo %1 aceita apenas dígitos: %2")
                            .arg(QString::fromUtf8(campo), valor));
    }
    // An empty value passes as empty text, so this check does not make a field mandatory.
    return texto;
}

// The shared CNAB 400 table is asked first, and its code replaces the species found there.
QString Especie400(const QString& especie) {
    if (std::optional<QString> codigo = CodigoDaEspecie400(especie, EspeciesCobranca400())) {
        return *codigo;
    }
    // Another species goes as it stands: it must fit the two positions.
    if (especie.size() != 2) {
        // Only the length is tested, so any two characters pass, while an empty species or a
        // three-letter one outside the table stops the remittance.
        throw EFxBoleto(QStringLiteral("O campo espécie do documento (posições 148 e 149) aceita "
                                       "um código de 2 caracteres: %1")
                            .arg(especie));
    }
    return especie;
}

// A number of days on the title wins over its dates. Otherwise the gap between due date and
// protest date counts with its sign dropped, so a protest date before the due date gives the same
// number as one equally far after it. Zero means no protest.
int DiasDeProtesto(const TFxTitulo& titulo) {
    if (titulo.DiasDeProtesto != 0) {
        return titulo.DiasDeProtesto;
    }
    if (titulo.DataProtesto() > 0) {
        return std::abs(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()));
    }
    return 0;
}

}  // namespace

// The CNAB 240 code writes the same 246 as literal text in its records and tests for it in the
// return header, so the number has to agree in all these places.
TFxBancoABCBrasil::TFxBancoABCBrasil(TFxBanco* AOwner)
    : TFxBancoCobranca400(AOwner, {"ABC Brasil", 246, 2, 10, 4, 8, 3, "ABC Brasil", nullptr}) {}

// A factory is registered, not an object: each layout is created for the owner handed to the
// lambda, and the caller receives its ownership.
void RegistrarLayoutABCBrasil() {
    RegistrarLayout(cobBancoABCBrasil,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoABCBrasil>(dono); });
}

QString TFxBancoABCBrasil::GetLocalPagamento() {
    return QStringLiteral("Pagavel em toda rede bancaria");
}

// The barcode, the check digit, the printed number and both remittance formats all take the number
// from here, so they agree on one text of the same width.
QString TFxBancoABCBrasil::NossoNumeroDezDigitos(const TFxTitulo& titulo) const {
    return CampoNumerico(Digitos(titulo.NossoNumero(), "nosso número"), fpTamanhoMaximoNossoNum,
                         "nosso número");
}

// Example: branch 0001, wallet 110 and number 0000000001 give the products 2, 1, 2 and 1 from the
// right, zeros aside. They add up to 6, so the digit is 4. Since branch and wallet enter unpadded,
// the wallet's stored length decides which weight falls on each branch digit.
QString TFxBancoABCBrasil::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Modulus 10 over branch and wallet as stored and the number of 10 digits: weights 2, 1
    // from the right, a product above 9 counting as the sum of its digits.
    const QString docto = Digitos(Cedente().Agencia(), "agência") +
                          Digitos(titulo.Carteira(), "carteira") + NossoNumeroDezDigitos(titulo);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = docto.size() - 1; i >= 0; --i) {
        const int produto = (docto.at(i).unicode() - '0') * peso;
        // A product is at most 18, so quotient plus remainder by 10 is its digit sum: 7 times 2 is
        // 14 and adds 5.
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    // A sum that is a multiple of 10 gives 10 here, which does not fit one position and becomes 0:
    // a sum of 20 gives 0, a sum of 23 gives 7.
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

// The widths add up to the 25 positions of a boleto's free field: 4 + 3 + 7 + 10 + 1. Branch and
// wallet are padded for this text only; the digit at the end is still computed from their stored
// form.
QString TFxBancoABCBrasil::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(Digitos(c.Agencia(), "agência"), 4, "agência") +
           CampoNumerico(Digitos(titulo.Carteira(), "carteira"), 3, "carteira") +
           CampoNumerico(Digitos(c.Operacao, "operação"), 7, "operação") +
           NossoNumeroDezDigitos(titulo) + CalcularDigitoVerificador(titulo);
}

// With branch 0001, branch digit 9, wallet 110 and number 1 this prints 00019/110/0000000001-4.
// The branch digit is shown but takes no part in the check digit.
QString TFxBancoABCBrasil::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + titulo.Carteira() + QChar('/') +
           NossoNumeroDezDigitos(titulo) + QChar('-') + CalcularDigitoVerificador(titulo);
}

// The remittance number is left unnamed because nothing here uses it.
void TFxBancoABCBrasil::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // The generation date comes from the boleto component's Agora(), as in the CNAB 240 header,
    // and not from a clock read here.
    remessa.append(HeaderCobranca400(
        Registro(400, QStringLiteral("header CNAB 400")),
        {27, 20, TipoCampoCnab::Alfa, c.CodigoTransmissao, "código de transmissão"}, c.Nome,
        fpNumero, fpNome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())));
}

// Appends the detail first and then the optional records of the same title. Each takes its
// sequence number from the list's size plus one, so each must be appended before the next is
// built: after a lone header the detail is 2 and the next record 3.
void TFxBancoABCBrasil::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    // Wallets 4 and 110 share code 4, wallets 6 and 121 share code 6. Every other wallet, and the
    // fallback 0, goes out as 0.
    const int carteira = CodigoNumerico(titulo.Carteira(), 0);
    const char* codigoCarteira = carteira == 4 || carteira == 110   ? "4"
                                 : carteira == 6 || carteira == 121 ? "6"
                                                                    : "0";
    // Protest days of either sign count as days.
    const int dias = DiasDeProtesto(titulo);
    using enum TipoCampoCnab;
    // These are the bank's own positions. The number at 63-72 and its digit at 73 come from the
    // same routines as the barcode. With no protest days, 157-158 carry 10; with some, they carry
    // 00 and the count stands at 392-393, which leaves room for two digits.
    remessa.append(DetalheCobranca400(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), Cedente(), titulo, fpNumero,
        static_cast<int>(remessa.size()) + 1,
        {
            {18, 20, Alfa, Cedente().CodigoTransmissao, "código de transmissão"},
            {63, 10, Fixo, NossoNumeroDezDigitos(titulo), "nosso número"},
            {73, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
            {108, 1, Fixo, codigoCarteira, "carteira"},
            {109, 2, Fixo,
             CodigoMovimentoRemessa400(
                 titulo.OcorrenciaOriginal.Tipo,
                 {{toRemessaSustarProtesto, "18"}, {toRemessaAlterarValorTitulo, "47"}}),
             "ocorrência"},
            {148, 2, Alfa, Especie400(titulo.EspecieDoc), "espécie do documento"},
            {157, 2, Fixo, dias > 0 ? "00" : "10", "instrução 1"},
            {392, 2, Num, dias, "dias de protesto"},
        }));
    // Skipping one of these records leaves no gap in the numbering, because the next one reads the
    // list's size when it runs.
    MontarRegistroBeneficiarioFinal400(titulo, remessa);
    MontarRegistroMensagem400(titulo, remessa);
    if (!titulo.ListaDadosNFe.empty()) {
        GerarRegistrosNFe(titulo, remessa);
    }
}

// The guarantor's document decides: when it is blank no record is written, even if the guarantor
// has a name.
void TFxBancoABCBrasil::MontarRegistroBeneficiarioFinal400(const TFxTitulo& titulo,
                                                           QStringList& remessa) {
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    if (a.CNPJCPF.trimmed().isEmpty()) {
        return;
    }
    using enum TipoCampoCnab;
    // Only pFisica is written as 03; any other kind of person goes as 04.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("do beneficiário final (tipo 5)")), CamposAvalista400(a),
        {
            {1, 1, Fixo, "5", "tipo de registro"},
            {2, 120, Brancos},
            {122, 2, Fixo, a.TipoPessoa == pFisica ? "03" : "04", "tipo de inscrição do avalista"},
            {215, 180, Brancos},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
}

void TFxBancoABCBrasil::MontarRegistroMensagem400(const TFxTitulo& titulo, QStringList& remessa) {
    // Both lists are joined before the test, so a list holding nothing but blank lines counts as
    // empty. Informativo is preferred, and Mensagem is used only when Informativo has no text.
    const QStringList& fonte = titulo.Informativo.join(QString()).trimmed().isEmpty()
                                   ? titulo.Mensagem
                                   : titulo.Informativo;
    if (fonte.join(QString()).trimmed().isEmpty()) {
        return;
    }
    remessa.append(RegistroLinhas400(Registro(400, QStringLiteral("de mensagem (tipo 2)")), fonte,
                                     static_cast<int>(remessa.size()) + 1));
}

void TFxBancoABCBrasil::GerarRegistrosNFe(const TFxTitulo& titulo, QStringList& remessa) {
    const RegistroCnab registro = Registro(400, QStringLiteral("de notas fiscais (tipo 4)"));
    // Each note is built as a small record of 80 positions, so that three of them fit as
    // ready-made text into positions 2 to 241.
    const RegistroCnab bloco = Registro(80, QStringLiteral("nota fiscal"));
    using enum TipoCampoCnab;
    // An index past the end gives a filler with the shape of a real note: 15 blanks for the
    // number, then 65 zeros for the 13 + 8 + 44 positions of value, date and key.
    auto nota = [&](std::size_t i) {
        if (i >= titulo.ListaDadosNFe.size()) {
            return CampoBrancos(15) + CampoZeros(65);
        }
        const TFxDadosNFe& n = titulo.ListaDadosNFe[i];
        return bloco.Montar({
            {1, 15, Alfa, n.NumNFe, "número da NF-e"},
            {16, 13, Valor, n.ValorNFe, "valor da NF-e"},
            {29, 8, Data8, n.EmissaoNFe, "emissão da NF-e"},
            {37, 44, Num, n.ChaveNFe.trimmed(), "chave da NF-e"},
        });
    };
    // Four notes make two records: the first carries notes 0 to 2, the second note 3 and two
    // fillers.
    for (std::size_t i = 0; i < titulo.ListaDadosNFe.size(); i += 3) {
        remessa.append(registro.Montar({
            {1, 1, Fixo, "4", "tipo de registro"},
            {2, 80, Fixo, nota(i), "primeira nota"},
            {82, 80, Fixo, nota(i + 1), "segunda nota"},
            {162, 80, Fixo, nota(i + 2), "terceira nota"},
            {242, 153, Brancos},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
    }
}

void TFxBancoABCBrasil::LerCabecalhoRetorno400(const QStringList& retorno,
                                               const LinhaRetorno& header) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    // A date of zeros would not be a calendar date, so it becomes the empty date 0 without being
    // parsed.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    boleto.ListadeBoletos.Clear();
    // A file of the header alone has no titles and no beneficiary line to check.
    if (retorno.size() < 2) {
        return;
    }
    // The name stands in the file header, but the document and the beneficiary code are repeated
    // in the details, so the first detail is read for them.
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // Without LeCedenteRetorno the code (18-37) is compared through the layout's table.
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(47, 30);
        c.SetCNPJCPF(primeiro.Aparado(4, 14));
        c.CodigoCedente = primeiro.Aparado(18, 20);
    }
    c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);
}

void TFxBancoABCBrasil::LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) {
    titulo.SeuNumero = linha.Copiar(38, 25);
    titulo.SetNossoNumero(NossoNumeroRetorno400(linha));
    titulo.SetCarteira(linha.Copiar(83, 3));
    titulo.NumeroDocumento = linha.Copiar(117, 10);
    // Only a refused title has its reasons read: three codes of two positions, each described by
    // the bank's table for this occurrence.
    if (titulo.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) {
        LerMotivosRejeicao400(linha, titulo, {378, 380, 382}, [this, &titulo](const QString& m) {
            return CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, m);
        });
    }
    // Zeros normally leave the title's date untouched. On a strict line the date is read anyway,
    // so that Data() decides about a missing one instead of it being skipped silently.
    if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
        titulo.DataOcorrencia = linha.Data(111, 2);
    }
    const QString especie = EspecieLida400(static_cast<int>(linha.Inteiro(174, 2, -1)), "OUT");
    // A code that yields no species keeps what the title already has.
    if (!especie.isEmpty()) {
        titulo.EspecieDoc = especie;
    }
    LerCaracteristicaTitulo400(linha, titulo);
    LerVencimentoRetorno400(linha, titulo, true);
    LerValoresRetorno400(linha, titulo, true);
    if (linha.Inteiro(386, 6, 0) != 0 || linha.Estrita()) {
        titulo.DataCredito = linha.Data(386, 2);
    }
}

}  // namespace banking
