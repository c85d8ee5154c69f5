// Bradesco slips through BANCOOB: identity, nosso número and its digit, barcode, printed
// fields, the CNAB 400 remittance and return, and the refusal of a CNAB 240 remittance.
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// Sets up the identity that the rest of the class draws on: slips go out under 237, while files
// carry 756, the number LerRetorno400 expects in a return header. The sizes below must agree with
// the fixed positions used when reading a return: an agency of 4 fills 101 to 104 with its digit
// at 105, and an account of 7 fills 106 to 112 with its digit at 113. The remittance, the barcode
// and the printed field all build their number from NossoNumeroCompleto, so they change together.
TFxBancoBradescoSICOOB::TFxBancoBradescoSICOOB(TFxBanco* AOwner)
    : TFxBancoFormatoBradesco400(AOwner) {
    DefinirIdentidade(237, 2, "Bradesco", 756);
    DefinirTamanhos(6, 4, 7, 2);
}

void RegistrarLayoutBradescoSICOOB() {
    RegistrarLayoutDe<TFxBancoBradescoSICOOB>(cobBradescoSICOOB);
}

// Joins 2 + 3 + 6 digits: a document dated 2024, convênio "123" and nosso número "000045" give
// "24123000045". The year comes from the document date, so moving that date to another year
// changes the number, its check digit and the barcode of a slip already issued.
QString TFxBancoBradescoSICOOB::NossoNumeroCompleto(const TFxTitulo& titulo) const {
    return FormatarDataCnab(titulo.DataDocumento, QStringLiteral("yy")) +
           CampoNumerico(Cedente().Convenio.trimmed(), 3, "convênio") +
           CampoNumerico(titulo.NossoNumero(), 6, "nosso número");
}

// The digit is taken over twelve characters, a fixed "9" and then the eleven of the full number.
// The "9" enters the calculation only and is not printed or sent with the number. The result can
// be the letter "P", so it has to stay text.
QString TFxBancoBradescoSICOOB::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return DigitoModulo11P(QChar('9') + NossoNumeroCompleto(titulo));
}

QString TFxBancoBradescoSICOOB::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return NossoNumeroCompleto(titulo) + CalcularDigitoVerificador(titulo);
}

QString TFxBancoBradescoSICOOB::MontarCampoCodigoCedente(const TFxTitulo&) {
    return AgenciaContaCedente(Cedente().Agencia());
}

// MontarCampoNossoNumero gives twelve characters with the digit last, and left(11) drops just that
// digit. The cut relies on the 2 + 3 + 6 widths: if one of them grew, it would take off digits of
// the nosso número too.
QString TFxBancoBradescoSICOOB::MontarCodigoBarras(const TFxTitulo& titulo) {
    // The free field carries the printed nosso número without its check digit.
    return CodigoBarrasFormato(titulo, SomenteNumeros(Cedente().Agencia()),
                               SomenteNumeros(titulo.Carteira()),
                               MontarCampoNossoNumero(titulo).left(11), false);
}

// Fills the two positions at 219 of the detail. A kind that is neither person nor company is sent
// as "00" and does not stop the remittance.
QString TFxBancoBradescoSICOOB::CodigoTipoPagador(const TFxTitulo& titulo) {
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("00");
    }
}

QString TFxBancoBradescoSICOOB::CodigoTipoAvalista(const TFxTitulo& titulo) {
    // Without a guarantor's document the kind says "none" rather than a person.
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    // Only digits count, so a document field holding nothing but punctuation is treated as empty.
    // This keeps the kind at 350 in step with the document sent at 336.
    if (SomenteNumeros(a.CNPJCPF).isEmpty()) {
        return QStringLiteral("00");
    }
    switch (a.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("00");
    }
}

QString TFxBancoBradescoSICOOB::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    return InstrucoesProtestoFormato400(titulo);
}

QString TFxBancoBradescoSICOOB::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},
                     {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    // The lookup uses the trimmed text, so " DM " becomes "01".
    if (const char* codigo = CodigoDaEspecie(kEspecies, especie)) {
        return QLatin1String(codigo);
    }
    // Any other kind goes as stored: two positions hold it only when it is not longer.
    if (especie.size() > 2) {
        // Cutting the text to fit would send a different kind, so the slip is refused instead.
        // During a remittance this happens before the detail record is appended.
        throw EFxBoleto(
            QStringLiteral("O campo espécie do documento (2 posições) não aceita \"%1\".")
                .arg(titulo.EspecieDoc));
    }
    // Padding keeps the field at two positions: "X" becomes "X " and an empty kind becomes two
    // blanks.
    return especie.leftJustified(2, QChar(' '));
}

void TFxBancoBradescoSICOOB::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each entry gives start, width, kind and value. Thirteen positions from 27 end at 39, right
    // before the code at 40, so a change of width must also respect the next start.
    AnexarHeaderRemessa400(
        numeroRemessa, remessa,
        {
            {27, 13, Num, SomenteNumeros(c.Agencia() + c.AgenciaDigito), "agência"},
            {40, 7, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
            {77, 3, Fixo, "756", "banco"},
            {80, 15, Alfa, QStringLiteral("BANCOOB"), "nome do banco"},
            {109, 2, Fixo, "SX", "identificação do sistema"},
        });
}

void TFxBancoBradescoSICOOB::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista;
    const QString nossoNumero = NossoNumeroCompleto(titulo);
    const std::vector<CampoCnab> base = CamposDetalhe400(titulo, remessa, nullptr, false);
    // The first message is read only after the list is known to hold one, since indexing an empty
    // list is not allowed. A slip without messages sends an empty text at 315.
    const QString primeiraMensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem[0];
    using enum TipoCampoCnab;
    // The list gives this layout's own fields, and positions it does not name, such as 121 to 147,
    // are left to the base. The two reference numbers stand in for each other: position 38 prefers
    // SeuNumero and 111 prefers NumeroDocumento, so a slip with only one of them sends it in both
    // places.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {2, 19, Zeros},
            {21, 10, Num, SomenteNumeros(c.Agencia() + c.AgenciaDigito), "agência"},
            {31, 7, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
            {38, 25, Alfa, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero,
             "seu número"},
            {63, 8, Zeros},
            {71, 11, Fixo, nossoNumero, "nosso número"},
            {82, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
            {93, 1, Fixo, c.ResponEmissao != tbCliEmite ? "1" : "2", "emissão do boleto"},
            {94, 1, Fixo, "N", "débito automático"},
            {95, 14, Brancos},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {111, 10, Alfa,
             titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
             "número do documento"},
            {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
            {193, 13, Zeros},
            {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
            {315, 12, Alfa, primeiraMensagem, "primeira mensagem"},
            {335, 1, Brancos},
            {336, 14, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
            {350, 2, Fixo, CodigoTipoAvalista(titulo), "tipo de inscrição do avalista"},
            {352, 43, Alfa, avalista.NomeAvalista, "nome do avalista"},
        }));
    // The first message already travels in the detail, so a slip with none or one needs no message
    // record.
    if (titulo.Mensagem.size() > 1) {
        // The sequence number is worked out after the detail has been appended: with a header and
        // one detail in the list, the size is 2 and this record gets 3.
        remessa.append(RegistroMensagens400(
            titulo, 1, static_cast<int>(remessa.size()) + 1, nullptr,
            {
                {322, 45, Brancos},
                {367, 3, Num, CodigoNumerico(titulo.Carteira(), 0), "carteira"},
                {370, 25, Zeros},
            }));
    }
}

void TFxBancoBradescoSICOOB::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoBradescoSICOOB::Recusar240() const {
    RecusarRemessa240(QStringLiteral("Bradesco/SICOOB"));
}

// The three CNAB 240 methods need no return statement because Recusar240 is marked as never
// returning. If it could return, control would run off the end of a function that owes a QString,
// which is undefined behaviour.
QString TFxBancoBradescoSICOOB::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoBradescoSICOOB::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoBradescoSICOOB::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

TabelaBeneficiarioRetorno TFxBancoBradescoSICOOB::BeneficiarioRetorno(const QStringList& retorno) {
    // The empty check must come first, because the size test reads the first line. The 240 format
    // goes to the base class, as the positions below hold only for CNAB 400.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        return TFxBancoFormatoBradesco400::BeneficiarioRetorno(retorno);
    }
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    TabelaBeneficiarioRetorno t;
    // Each entry names the item, the line counted from 0, the start, the width and the value
    // expected. The positions are the same ones LerRetorno400 reads, so both places must change
    // together.
    t.campos = {{I::Documento, 1, 4, 14, layout::Documento(c.CNPJCPF())},
                {I::Agencia, 0, 101, fpTamanhoAgencia, SomenteNumeros(c.Agencia())},
                {I::Conta, 0, 106, fpTamanhoConta, SomenteNumeros(c.Conta())}};
    // A Sicoob file, which this type also reads, holds zeros where the agency would be.
    t.SemCamposEmBranco(retorno);
    t.Ausente(I::Convenio,
              QStringLiteral("o retorno Bradesco/SICOOB nomeia o beneficiário por agência e "
                             "conta"));
    return t;
}

void TFxBancoBradescoSICOOB::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    // The number is looked for at 77, where the remittance header also writes 756. This comes
    // before anything in the boleto or the beneficiary is changed.
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumeroCorrespondente);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(101, fpTamanhoAgencia);
    const QString agenciaDigito = header.Copiar(105, 1);
    const QString conta = header.Aparado(106, fpTamanhoConta);
    const QString contaDigito = header.Copiar(113, 1);
    const QString documento = primeiro.Copiar(4, 14).trimmed();

    // Without LeCedenteRetorno document, agency and account are compared through the layout's
    // table.

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    // A date of zeros leaves DataArquivo as it was, while "050324" reads as 50324 and passes the
    // test.
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        // Only EFxBoleto is absorbed here, so the agency and account below are still taken over;
        // other exceptions go on to the caller.
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.SetAgencia(agencia);
        c.AgenciaDigito = agenciaDigito;
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
        // Only "01" means a person. Any other content, blanks included, makes the beneficiary a
        // company.
        c.SetTipoInscricao(primeiro.Copiar(2, 2) == QLatin1String("01") ? pFisica : pJuridica);
    }

    LerDetalhesRetorno400(retorno);
}

void TFxBancoBradescoSICOOB::LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) {
    DetalheRetorno400 detalhe;
    detalhe.ocorrenciaEstrita = false;
    detalhe.posCarteira = 108;
    detalhe.lenCarteira = 1;
    // Reads just the six digits of the title's own number. The offset matches the remittance
    // detail, where the eleven digits start at 71: the year takes 71 and 72, the convênio 73 to
    // 75, and the number 76 to 81.
    detalhe.posNossoNumero = 76;
    detalhe.lenNossoNumero = 6;
    detalhe.semVencimentoAparte = true;
    LerDetalheFormato400(linha, titulo, detalhe);
}

}  // namespace banking
