// Citibank layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance (detail, message and guarantor records) and return with its PIX lines. The CNAB
// 240 records are in fx_banco_citibank_cnab240.cpp, the code tables in
// fx_banco_citibank_codigos.cpp.
#include "banking/citibank/core/fx_banco_citibank.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A company number right-aligned and zero-filled; a longer one is refused naming the field.
QString ZerosAEsquerda(const QString& valor, int largura, const char* campo) {
    // Converts before measuring, so the limit applies to the text that is really written. A blank
    // value becomes all zeros. The check here is on length, not on digits, and callers place the
    // result as ready text: with width 12, "1001" becomes 000000001001.
    const QString texto = TextoRemessa(valor.trimmed());
    if (texto.size() > largura) {
        throw EFxBoleto(QStringLiteral("O campo %1 aceita até %2 caracteres: %3")
                            .arg(QString::fromUtf8(campo))
                            .arg(largura)
                            .arg(valor));
    }
    return texto.rightJustified(largura, QChar('0'));
}

// Case and outer spaces do not matter. Anything other than DM and DMI, including an empty kind,
// falls into 99.
QString Especie400(const QString& especie) {
    const QString e = especie.trimmed().toUpper();
    if (e == QLatin1String("DM")) {
        return QStringLiteral("02");
    }
    if (e == QLatin1String("DMI")) {
        return QStringLiteral("00");
    }
    return QStringLiteral("99");
}

}  // namespace

TFxBancoCitiBank::TFxBancoCitiBank(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    // The barcode takes the bank number from fpNumero, while the CNAB 400 records below carry 745
    // as fixed text, so the two have to agree.
    DefinirIdentidade(745, 5, "CITIBANK");
    DefinirTamanhos(11, 5, 12, 3);
}

void RegistrarLayoutCitiBank() {
    RegistrarLayoutDe<TFxBancoCitiBank>(cobCitiBank);
}

// The header of the CNAB 400 file calls this, so totals left from an earlier file on the same
// object do not run into the next one.
void TFxBancoCitiBank::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fValorTotalDocs = Currency();
    fTitulos240 = 0;
}

// Deliberately empty: a beneficiary without a branch digit raises no error here, and
// MontarCampoCodigoCedente then leaves out the hyphen.
void TFxBancoCitiBank::EhObrigatorioAgenciaDV() {}

// Empty as well, but the barcode still counts the account digit towards the ten digits it needs.
void TFxBancoCitiBank::EhObrigatorioContaDV() {}

QString TFxBancoCitiBank::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // fpModulo is kept between calls, so its settings and input are given again each time before
    // the result is read.
    fpModulo.CalculoPadrao();
    fpModulo.Docto = SomenteNumeros(titulo.NossoNumero());
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one position, so both become 0.
    // Remainder 2 gives 9 and remainder 10 gives 1.
    return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
}

// Eleven digits plus the check digit make the 12 positions that close the barcode. The digit is
// calculated from the number before it is filled with zeros.
QString TFxBancoCitiBank::NossoNumeroComDigito(const TFxTitulo& titulo) {
    return CampoNumerico(SomenteNumeros(titulo.NossoNumero()), 11, "nosso número") +
           CalcularDigitoVerificador(titulo);
}

// Shows the number as stored, punctuation included; the digit is still calculated from its digits
// alone.
QString TFxBancoCitiBank::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoCitiBank::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // Account digits 2 to 10 (with the account digit behind them): the bank's base and sequence.
    const QString conta = SomenteNumeros(c.Conta()) + c.ContaDigito.trimmed();
    // Ten characters are needed because mid(1, 9) below skips the first and takes the next nine:
    // 0123456789 gives 123456789. A shorter account would silently shorten the barcode.
    if (conta.size() < 10) {
        throw EFxBoleto(QStringLiteral("O campo conta do código de barras precisa de 10 dígitos "
                                       "com o dígito da conta: %1")
                            .arg(conta));
    }
    // Bank 3, currency 1, due factor 4, value 10, the fixed 3, wallet 3, account 9 and number 12
    // add up to 43 positions, everything except the general check digit.
    const QString texto = CampoNumerico(fpNumero, 3, "banco") + QChar('9') +
                          MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          QChar('3') + CampoNumerico(titulo.Carteira().trimmed(), 3, "carteira") +
                          conta.mid(1, 9) + NossoNumeroComDigito(titulo);
    // The general digit covers all 43 positions, so it is calculated last and then inserted as the
    // fifth, which completes the 44.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoCitiBank::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // The branch keeps at most its last five characters. Branch 0001 without a digit and account
    // 1234567 with digit 8 print as 0001/1234567-8; a blank digit drops its hyphen too.
    QString texto = c.Agencia().right(5);
    if (!c.AgenciaDigito.trimmed().isEmpty()) {
        texto += QChar('-') + c.AgenciaDigito;
    }
    texto += QChar('/') + c.Conta();
    if (!c.ContaDigito.trimmed().isEmpty()) {
        texto += QChar('-') + c.ContaDigito;
    }
    return texto;
}

// Reduces the four kinds of interest to an amount per day, with a month taken as 30 days. On
// 150,00, a monthly rate of 3% gives 3 * 150 / 100 / 30 = 0,15, the same as a monthly amount of
// 4,50 or a daily rate of 0,1%. Other kinds give 0, so the record shows no interest.
double TFxBancoCitiBank::CalcularJurosDiaCNAB400(const TFxTitulo& titulo) {
    switch (titulo.CodigoMoraJuros) {
        case cjValorDia:
            return titulo.ValorMoraJuros;
        case cjTaxaMensal:
            return titulo.ValorMoraJuros * titulo.ValorDocumento().ToDouble() / 100 / 30;
        case cjValorMensal:
            return titulo.ValorMoraJuros / 30;
        case cjTaxaDiaria:
            return titulo.ValorMoraJuros * titulo.ValorDocumento().ToDouble() / 100;
        default:
            return 0;
    }
}

void TFxBancoCitiBank::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The bank's fields are laid over the common header. Columns missing from this list, such as
    // 47 to 76 and 95 to 100, are left to the common fields. The date comes from the boleto's own
    // clock, which a test can fix.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(c.Nome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {27, 20, Num, c.Convenio.trimmed(), "convênio"},
            {77, 3, Fixo, "745", "banco"},
            {80, 15, Alfa, QStringLiteral("CITIBANK"), "nome do banco"},
            {101, 5, Fixo, "01600", "densidade"},
            {106, 3, Fixo, "BPI", "unidade de densidade"},
            {109, 286, Brancos},
        }));
}

QString TFxBancoCitiBank::MontarDetalheCNAB400(const TFxTitulo& titulo,
                                               const QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // The -1 stands for a wallet that is not a number. It is refused here because the wallet has a
    // numeric position of its own in the record.
    const int carteira = CodigoNumerico(titulo.Carteira(), -1);
    if (carteira < 0) {
        throw EFxBoleto(QStringLiteral("O campo carteira (posição 108) aceita apenas dígitos: %1")
                            .arg(titulo.Carteira()));
    }
    // A first discount dated before 2000, which includes the empty date 0, is written as no date.
    const TDateTime desde2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    using enum TipoCampoCnab;
    // The guarantor's document and name, else the first message line.
    const QString documentoAvalista = layout::Documento(avalista.CNPJCPF);
    // The guarantor's document decides here, not the name: 15 digits, two blanks and 25 characters
    // of name fill the 42 positions. Without a document the same space takes the first message
    // line, which is why the message record starts at the second.
    const QString campo352 =
        documentoAvalista.isEmpty()
            ? Texto(titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem.at(0), 42)
            : ZerosAEsquerda(documentoAvalista, 15, "CNPJ/CPF do avalista") + QStringLiteral("  ") +
                  Texto(avalista.NomeAvalista, 25);
    const RegistroCnab registro = Registro(400, QStringLiteral("de detalhe (tipo 1)"));
    // Each entry gives position, width, kind and value, and the positions follow one another
    // without a gap up to 400, so changing a width moves everything after it. SeuNumero fills both
    // 38 to 62 and 65 to 76; the narrower field sets the real limit of 12 characters. The sequence
    // number is the count of records already in the file plus one, so the first title after the
    // header gets 2.
    return registro.Montar({
        {1, 2, Fixo, "10", "tipo de registro"},
        {3, 1, Fixo, c.TipoInscricao() == pFisica ? "1" : "2", "tipo de inscrição"},
        {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
        {18, 20, Num, c.Convenio.trimmed(), "convênio"},
        {38, 25, Fixo, ZerosAEsquerda(titulo.SeuNumero, 25, "uso da empresa (posições 38 a 62)"),
         "uso da empresa"},
        {63, 2, Fixo, Especie400(titulo.EspecieDoc), "espécie"},
        {65, 12, Fixo, ZerosAEsquerda(titulo.SeuNumero, 12, "seu número (posições 65 a 76)"),
         "seu número"},
        {77, 5, Brancos},
        {82, 1, Fixo, "0", "código de multa"},
        {83, 6, Data6, titulo.DataDesconto2, "data do segundo desconto"},
        {89, 13, Valor, titulo.ValorDesconto2, "valor do segundo desconto"},
        {102, 6, Brancos},
        {108, 1, Num, carteira, "carteira (posição 108)"},
        {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
         "código de ocorrência"},
        {111, 10, Fixo,
         ZerosAEsquerda(titulo.NumeroDocumento, 10, "número do documento (posições 111 a 120)"),
         "número do documento"},
        {121, 6, Data6, titulo.Vencimento(), "vencimento"},
        {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
        {140, 3, Fixo, "745", "banco"},
        {143, 5, Fixo, "00000", "agência cobradora"},
        {148, 2, Fixo, "01", "espécie"},
        {150, 1, Fixo, "N", "aceite"},
        {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
        {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
        {161, 13, Fixo, layout::Escalado(CalcularJurosDiaCNAB400(titulo), 13, "juros por dia"),
         "juros por dia"},
        {174, 6, Data6, titulo.DataDesconto >= desde2000 ? titulo.DataDesconto : TDateTime(0),
         "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 4, Brancos},
        {197, 9, Valor, titulo.ValorIOF, "valor do IOF"},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
        {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
        {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
        {275, 40, Alfa,
         sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
         "endereço do sacado"},
        {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
        {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
        {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
        {350, 2, Alfa, sacado.UF, "UF do sacado"},
        {352, 42, Fixo, campo352, "avalista ou mensagem"},
        {394, 1, Fixo, "9", "moeda"},
        {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
    });
}

// Writes one to three records per title, in the order detail, message, guarantor. Each takes its
// sequence number from the current size of the list, so a record must be appended before the next
// one is built: after the header they get 2, 3 and 4, or the guarantor gets 3 when there is no
// message record.
void TFxBancoCitiBank::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    remessa.append(MontarDetalheCNAB400(titulo, remessa));
    const QString mensagem = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagem.isEmpty()) {
        remessa.append(mensagem);
    }
    const TFxSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista;
    // This record depends on the guarantor's name, while the detail looks at the document. A name
    // without a document therefore still writes the address here, with the message line in the
    // detail.
    if (avalista.NomeAvalista.isEmpty()) {
        return;
    }
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    using enum TipoCampoCnab;
    // Positions 367 to 394 repeat the wallet, branch, account and number with its digit, exactly
    // as in the message record; they tie the line to its title.
    remessa.append(
        Registro(400, QStringLiteral("do avalista (tipo 7)"))
            .Montar({
                {1, 1, Fixo, "7", "tipo de registro"},
                {2, 45, Alfa,
                 (avalista.Logradouro + QChar(' ') + avalista.Numero + QChar(' ') + avalista.Bairro)
                     .trimmed(),
                 "endereço do avalista"},
                // The CEP is a number: zero-filled on the left, as every CEP of the bank.
                {47, 8, Num, SomenteNumeros(avalista.CEP), "CEP do avalista"},
                {55, 20, Alfa, avalista.Cidade, "cidade do avalista"},
                {75, 2, Alfa, avalista.UF, "UF do avalista"},
                {77, 290, Brancos},
                {367, 3, Num, titulo.Carteira().trimmed(), "carteira"},
                {370, 5, Num, SemZerosAEsquerda(SomenteNumeros(c.Agencia())), "agência"},
                {375, 7, Num, SemZerosAEsquerda(SomenteNumeros(c.Conta())), "conta"},
                {382, 1, Alfa, c.ContaDigito.trimmed(), "dígito da conta"},
                {383, 11, Num, nn.NossoNumero, "nosso número"},
                {394, 1, Num, nn.Digito, "dígito do nosso número"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

QString TFxBancoCitiBank::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    // The message goes into the record only: the title keeps its text as typed.
    const QStringList& m = titulo.Mensagem;
    // The first line belongs to the detail, so up to one line there is nothing to write. The empty
    // result tells the caller to append no record and use up no sequence number.
    if (m.size() < 2) {
        return QString();
    }
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // Missing lines become blanks, so two to five messages fit the same record; lines after the
    // fifth are not written.
    auto linha = [&m](int i) { return i < m.size() ? m.at(i) : QString(); };
    using enum TipoCampoCnab;
    // nRegistro counts the records already in the file, the title's detail included, hence the
    // plus one. The fallback of 0 for the wallet is not reached from GerarRegistroTransacao400,
    // because the detail has already refused a wallet that is not a number.
    return Registro(400, QStringLiteral("de mensagem (tipo 2)"))
        .Montar({
            {1, 1, Fixo, "2", "tipo de registro"},
            {2, 80, Alfa, linha(1), "mensagem 2"},
            {82, 80, Alfa, linha(2), "mensagem 3"},
            {162, 80, Alfa, linha(3), "mensagem 4"},
            {242, 80, Alfa, linha(4), "mensagem 5"},
            {322, 6, Data6, titulo.DataDesconto2, "data do segundo desconto"},
            {328, 13, Valor, titulo.ValorDesconto2, "valor do segundo desconto"},
            {341, 6, Data6, titulo.DataDesconto3, "data do terceiro desconto"},
            {347, 13, Valor, titulo.ValorDesconto3, "valor do terceiro desconto"},
            {360, 7, Brancos},
            {367, 3, Num, CodigoNumerico(titulo.Carteira(), 0), "carteira"},
            {370, 5, Num, CodigoNumerico(SomenteNumeros(c.Agencia()), 0), "agência"},
            {375, 7, Num, SemZerosAEsquerda(SomenteNumeros(c.Conta())), "conta"},
            {382, 1, Alfa, c.ContaDigito.trimmed(), "dígito da conta"},
            {383, 11, Num, nn.NossoNumero, "nosso número"},
            {394, 1, Num, nn.Digito, "dígito do nosso número"},
            {395, 6, Num, nRegistro + 1, "sequencial do registro"},
        });
}

void TFxBancoCitiBank::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoCitiBank::LerRetorno400(const QStringList& retorno) {
    // A complete reading takes the number with its digit; the size goes back afterwards,
    // also when the file is refused.
    struct Restaurar {
        // The struct is local to a member function, so it has that function's access to the bank's
        // size field. The old size is copied when it is created, before the change below.
        TFxBancoCitiBank& banco;
        int tamanho;
        // A destructor also runs while an exception passes through, so a refused file cannot leave
        // the longer size behind for the next titles.
        ~Restaurar() { banco.fpTamanhoMaximoNossoNum = tamanho; }
    } restaurar{*this, fpTamanhoMaximoNossoNum};
    // Twelve is the eleven digits of the number plus its check digit, the same form that
    // NossoNumeroComDigito builds.
    if (FxBoleto().LerNossoNumeroCompleto) {
        fpTamanhoMaximoNossoNum = 12;
    }
    TFxBancoClass::LerRetorno400(retorno);
}

void TFxBancoCitiBank::LerRetorno400Transacao4(TFxTitulo& titulo, const QString& linha) {
    // The common reading comes first; the QR code is then filled from the same line.
    TFxBancoClass::LerRetorno400Transacao4(titulo, linha);
    // Counting columns from 1, the address is in 29 to 105 and the transaction identifier in 106
    // to 140. On a shorter line mid() gives an empty text.
    const QString url = linha.mid(28, 77).trimmed();
    const QString txid = linha.mid(105, 35).trimmed();
    // A dynamic PIX code needs both parts. If either is blank, nothing is set here and the title
    // keeps the QR code data it had.
    if (!url.isEmpty() && !txid.isEmpty()) {
        titulo.QrCode.PIXQRCodeDinamico(url, txid, titulo);
    }
}

}  // namespace banking
