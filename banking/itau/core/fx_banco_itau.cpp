// Itaú layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance (records "1", "2", "3", "5" and the "61"/"62" form) and the CNAB 400 return.
#include "banking/itau/core/fx_banco_itau.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// Wallets whose digit is taken over wallet and number only. Wallet 112 is not one of them: its
// digit takes branch and account, as the bank's nosso-número rule gives for the wallets at large.
bool CarteiraSemAgenciaConta(const QString& carteira) {
    // Adding or removing a wallet here changes the printed digit and the barcode of its titles,
    // since both take the digit from the same calculation.
    static const char* const kCarteiras[] = {"116", "117", "119", "134", "135", "136",
                                             "104", "147", "105", "212", "166", "113",
                                             "126", "131", "145", "150", "168"};
    for (const char* c : kCarteiras) {
        // The wallet is compared as it stands, without trimming, unlike in CarteiraDireta.
        if (carteira == QLatin1String(c)) {
            return true;
        }
    }
    return false;
}

// The direct-collection wallets, written as records "61" and "62".
bool CarteiraDireta(const QString& carteira) {
    // A wallet in this list changes the whole remittance path: GerarRegistroTransacao400 writes
    // its own pair of records and returns before the ordinary ones.
    static const char* const kCarteiras[] = {"102", "103", "107", "172", "173", "196"};
    const QString c = carteira.trimmed();
    for (const char* k : kCarteiras) {
        if (c == QLatin1String(k)) {
            return true;
        }
    }
    return false;
}

// Empty parts keep their separating spaces: "RUA A", "10" and an empty complement give "RUA A 10 "
// with a space at the end.
QString Endereco(const QString& logradouro, const QString& numero, const QString& complemento) {
    return logradouro + QChar(' ') + numero + QChar(' ') + complemento;
}

}  // namespace

// Sets the bank's identity and the field sizes that the methods below and the base class work
// with.
TFxBancoItau::TFxBancoItau(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 7;
    fpNome = QStringLiteral("BANCO ITAU SA");
    fpNumero = 341;
    // The one size that changes at run time: DefineNossoNumeroRetorno may raise it to 9 while a
    // return is read, and LerRetorno400 puts it back.
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = QStringLiteral("0");
    // The weights run between 1 and 2 and start at 2 on the rightmost digit;
    // CalcularDigitoVerificador copies them into fpModulo.
    fpModuloMultiplicadorInicial = 1;
    fpModuloMultiplicadorFinal = 2;
    fpModuloMultiplicadorAtual = 2;
    fpCodigosMoraAceitos = QStringLiteral("123590919305");
}

void RegistrarLayoutItau() {
    // The factory makes a new layout object for each owner that asks, so state such as the nosso
    // número size is not shared between components.
    RegistrarLayout(cobItau, [](TFxBanco* dono) { return std::make_unique<TFxBancoItau>(dono); });
}

// Gives the text whose digit is calculated. Agency 1234, account 56789, wallet 109 and number
// 12345 give 1234, 56789, 109 and 00012345 in a row; wallet 116 would give just 116 and 00012345.
QString TFxBancoItau::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    // The number is filled to the full size first. Zeros add nothing to the sum, but they keep the
    // wallet's digits at the same places and so under the same weights.
    const QString numero = CampoNumerico(titulo.NossoNumero(), fpTamanhoMaximoNossoNum,
                                         QStringLiteral("nosso número"));
    if (CarteiraSemAgenciaConta(titulo.Carteira())) {
        return titulo.Carteira() + numero;
    }
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.Conta() + titulo.Carteira() + numero;
}

// The digit returned comes from the Modulo10 function. The fpModulo member is given the same rule,
// weights and base, but its result is not read here.
QString TFxBancoItau::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Modulus 10, weights 2 and 1 from the right; a remainder of 0 gives 0.
    fpModulo.CalculoPadrao();
    fpModulo.FormulaDigito = platform::fxutil::CalcDigito::Formula::Modulo10;
    fpModulo.MultIni = fpModuloMultiplicadorInicial;
    fpModulo.MultFim = fpModuloMultiplicadorFinal;
    fpModulo.MultAtu = fpModuloMultiplicadorAtual;
    const QString base = MontarBaseDigitoNossoNumero(titulo);
    fpModulo.Docto = base;
    // For wallet 116 and number 12345 the base is 11600012345. From the right, the doubled digits
    // with their own digits added and the single ones sum to 1+4+6+2+2 for the number and 3+1+2
    // for the wallet, 21 in all, so the digit is 9.
    return QString::number(platform::fxutil::Modulo10(SomenteNumeros(base)));
}

// Prints wallet, number and digit. With agency 1234, account 56789, wallet 109 and number 12345
// the digit is 7 and the field reads 109/00012345-7.
QString TFxBancoItau::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    QString r = titulo.Carteira() + CampoNumerico(titulo.NossoNumero(), fpTamanhoMaximoNossoNum,
                                                  QStringLiteral("nosso número"));
    // Both insert places count on a wallet of three characters and a number of eight: the slash
    // goes in at 3, which moves the end of the text to 12, where the dash goes. Swapping the two
    // lines would misplace the dash.
    r.insert(3, QChar('/'));
    r.insert(12, QChar('-'));
    return r + CalcularDigitoVerificador(titulo);
}

QString TFxBancoItau::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('/') + c.Conta() + QChar('-') + c.ContaDigito;
}

// The result must have 25 digits: 3 of wallet, 8 of number, 1 digit, 10 of agency, account and
// account digit, and 3 zeros. The wallet, agency and account are not filled here, so they must
// already have their full size.
QString TFxBancoItau::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return titulo.Carteira() +
           CampoNumerico(titulo.NossoNumero(), 8, QStringLiteral("nosso número")) +
           CalcularDigitoVerificador(titulo) +
           SomenteNumeros(c.Agencia() + c.Conta() + c.ContaDigito) + QStringLiteral("000");
}

// Turns the abbreviation of the document kind into the bank's code; CodEspecieToEspecieDoc goes
// the other way when a return is read.
QString TFxBancoItau::DefineEspecieDoc(const TFxTitulo& titulo) {
    struct Linha {
        const char* sigla240;
        const char* sigla400;
        const char* codigo;
    };
    static const Linha kEspecies[] = {
        {"DM", "DM", "01"},  {"NP", "NP", "02"},    {"NS", "NS", "03"},  {"ME", "ME", "04"},
        {"RC", "RC", "05"},  {"CTR", "CT", "06"},   {"CSG", "CS", "07"}, {"DS", "DS", "08"},
        {"LC", "LC", "09"},  {"ND", "ND", "13"},    {"DD", "DD", "15"},  {"EC", "EC", "16"},
        {"CPS", "PS", "17"}, {"BDP", nullptr, "18"}};
    // The two formats compare differently. CNAB 240 ignores case but takes spaces as they are,
    // while CNAB 400 trims the text and wants capitals, so "dm" gives 01 in the first and 99 in
    // the second.
    const bool cnab240 = FxBoleto().LayoutRemessa == c240;
    const QString e = cnab240 ? titulo.EspecieDoc : titulo.EspecieDoc.trimmed();
    for (const Linha& l : kEspecies) {
        // The null abbreviation has to be tested before it is compared: BDP has no CNAB 400 form
        // and gives 99 there.
        const bool igual = cnab240 ? e.compare(QLatin1String(l.sigla240), Qt::CaseInsensitive) == 0
                                   : l.sigla400 != nullptr && e == QLatin1String(l.sigla400);
        if (igual) {
            return QString::fromLatin1(l.codigo);
        }
    }
    // An unknown or empty kind is not an error and goes out as 99.
    return QStringLiteral("99");
}

// One digit; the CNAB 400 records place it in numeric fields of two positions.
QString TFxBancoItau::CodigoTipoPagador(const TFxTitulo& titulo) {
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        default:
            return QStringLiteral("9");
    }
}

QString TFxBancoItau::CodigoTipoAvalista(const TFxTitulo& titulo) {
    // Without a guarantor's document the kind is "0", as the document fields hold zeros.
    if (Documento(titulo.Sacado.SacadoAvalista.CNPJCPF).isEmpty()) {
        return QStringLiteral("0");
    }
    // With a document present, the base class decides the kind.
    return TFxBancoClass::CodigoTipoAvalista(titulo);
}

// In CNAB 400 a guarantor with a document takes the company's place in the detail.
// GerarRegistroTransacao400 relies on 3 and 4 to choose whose document goes into positions 4 to
// 17, so the code and the number must keep describing the same person.
QString TFxBancoItau::DefineTipoInscricaoEmpresa(const TFxTitulo& titulo) {
    const QString avalista = Documento(titulo.Sacado.SacadoAvalista.CNPJCPF);
    if (FxBoleto().LayoutRemessa == c400 && !avalista.isEmpty()) {
        // Eleven digits are a CPF and fourteen a CNPJ; another length gives 9, and the detail then
        // carries the beneficiary's own document.
        return avalista.size() == 11   ? QStringLiteral("3")
               : avalista.size() == 14 ? QStringLiteral("4")
                                       : QStringLiteral("9");
    }
    switch (Cedente().TipoInscricao()) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        default:
            return QStringLiteral("9");
    }
}

// Picks the date and the number of days that belong to the title's protest code: those of the
// negative listing for 7, the payment limit for 0, nothing for 3 and 8, and the protest for the
// rest.
TFxBancoItau::ProtestoNegativacao TFxBancoItau::DefineDataProtestoNegativacao(
    const TFxTitulo& titulo) {
    const QString codigo = CodigoProtestoNegativacao(titulo);
    if (codigo == QLatin1String("7")) {
        return {titulo.DataNegativacao, titulo.DiasDeNegativacao};
    }
    // Code 0 counts here just when a payment limit is set. With a due date of 10 April and a limit
    // of 10 May the days are 30. Without a limit, code 0 goes on to the protest fields below.
    if (codigo == QLatin1String("0") && titulo.DataLimitePagto > 0) {
        return {titulo.DataLimitePagto, DiasEntre(titulo.Vencimento(), titulo.DataLimitePagto)};
    }
    if (codigo != QLatin1String("3") && codigo != QLatin1String("8")) {
        return {titulo.DataProtesto(), titulo.DiasDeProtesto};
    }
    // An empty pair, with date zero, which DiasProtestoRemessa turns into 0 days.
    return {};
}

// The days count only if their date falls after the due date; a date equal to it gives 0.
int TFxBancoItau::DiasProtestoRemessa(const TFxTitulo& titulo) {
    const ProtestoNegativacao p = DefineDataProtestoNegativacao(titulo);
    return p.data != 0 && p.data > titulo.Vencimento() ? p.dias : 0;
}

// Gives the instruction for a protest or a negative listing dated after the due date. The protest
// is tested first and wins when a title has both. An empty result tells the caller to leave the
// title's own first instruction alone.
QString TFxBancoItau::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        // Business days give 82; any other kind of day gives 81.
        return titulo.TipoDiasProtesto == diUteis ? QStringLiteral("82") : QStringLiteral("81");
    }
    if (titulo.DataNegativacao > 0 && titulo.DataNegativacao > titulo.Vencimento()) {
        return QStringLiteral("66");
    }
    return {};
}

// Deliberately empty: the agency digit is not demanded, and CampoDigitoAgencia leaves its place
// blank.
void TFxBancoItau::EhObrigatorioAgenciaDV() {}

QString TFxBancoItau::CampoConvenio(int largura) {
    return QString(largura, QChar(' '));
}

QString TFxBancoItau::CampoDigitoAgencia() {
    return QStringLiteral(" ");
}

QString TFxBancoItau::CampoDigitoConta() {
    return QStringLiteral(" ");
}

// The account's digit goes here, in the field for agency and account together, which is why
// CampoDigitoConta gives a blank.
QString TFxBancoItau::CampoDigitoAgenciaConta() {
    return CampoNumerico(Cedente().ContaDigito, 1, QStringLiteral("dígito da conta"));
}

// The three pieces make 69 characters, and the zeros must stay at places 55 to 57 of them.
QString TFxBancoItau::CampoReservadoHeaderArquivo240() {
    return QString(54, QChar(' ')) + QStringLiteral("000") + QString(12, QChar(' '));
}

// Reads the nosso número from a whole return line. It also changes fpTamanhoMaximoNossoNum, and
// the change stays after the call, so a caller has to restore the size as LerRetorno400 does.
QString TFxBancoItau::DefineNossoNumeroRetorno(const QString& linha) {
    fpTamanhoMaximoNossoNum = FxBoleto().LerNossoNumeroCompleto ? 9 : 8;
    // Positions count from 1 and mid from 0, so position 86 is index 85.
    return linha.mid(DefinePosicaoNossoNumeroRetorno() - 1, fpTamanhoMaximoNossoNum);
}

int TFxBancoItau::DefinePosicaoNossoNumeroRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 41 : 86;
}

// The wallet's three characters stand right before the nosso número: 83 to 85 before 86, and 38 to
// 40 before 41.
int TFxBancoItau::PosicaoCarteiraRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 38 : 83;
}

// Gives the CNAB 400 abbreviations in both formats, so code 6 is always CT, never CTR. Code 0,
// which the reader also uses for an unreadable field, gives 99, and a code without an entry, 18
// among them, gives DV.
QString TFxBancoItau::CodEspecieToEspecieDoc(int codigo) {
    switch (codigo) {
        case 0:
            return QStringLiteral("99");
        case 1:
            return QStringLiteral("DM");
        case 2:
            return QStringLiteral("NP");
        case 3:
            return QStringLiteral("NS");
        case 4:
            return QStringLiteral("ME");
        case 5:
            return QStringLiteral("RC");
        case 6:
            return QStringLiteral("CT");
        case 7:
            return QStringLiteral("CS");
        case 8:
            return QStringLiteral("DS");
        case 9:
            return QStringLiteral("LC");
        case 13:
            return QStringLiteral("ND");
        case 15:
            return QStringLiteral("DD");
        case 16:
            return QStringLiteral("EC");
        case 17:
            return QStringLiteral("PS");
        default:
            return QStringLiteral("DV");
    }
}

// Starts the file. The record carries the fixed sequence number 000001, so it must be the first in
// the list; later records take their number from the list's size. The file number passed in is not
// written.
void TFxBancoItau::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each entry gives start, width, kind, value and the name of the field. The entries follow
    // each other without a gap up to position 400, so a changed width has to be made up in its
    // neighbours.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                           {31, 2, Zeros},
                           {33, 5, Num, c.Conta(), "conta"},
                           {38, 1, Num, c.ContaDigito, "dígito da conta"},
                           {39, 8, Brancos},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Num, fpNumero, "número do banco"},
                           {80, 15, Alfa, fpNome, "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 294, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// Builds the message record that follows a type 61 record, given that record's sequence number. A
// title without messages gives an empty text, and the caller then adds no line.
QString TFxBancoItau::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    if (titulo.Mensagem.isEmpty()) {
        return {};
    }
    using enum TipoCampoCnab;
    // Five messages of 69 characters fit, and further ones are not written. Missing ones come as
    // empty text from value(), so a shorter list needs no check. The number is one above the type
    // 61 record: after 2 comes 3.
    return Registro(400, QStringLiteral("de mensagens (tipo 62)"))
        .Montar({
            {1, 2, Fixo, "62", "tipo de registro"},
            {3, 69, Alfa, titulo.Mensagem.value(0), "mensagem 1"},
            {72, 69, Alfa, titulo.Mensagem.value(1), "mensagem 2"},
            {141, 69, Alfa, titulo.Mensagem.value(2), "mensagem 3"},
            {210, 69, Alfa, titulo.Mensagem.value(3), "mensagem 4"},
            {279, 69, Alfa, titulo.Mensagem.value(4), "mensagem 5"},
            {348, 47, Brancos},
            {395, 6, Num, nRegistro + 1, "sequencial do registro"},
        });
}

// Writes one title in one of two ways: direct-collection wallets get their own record and perhaps
// a message record, and the others get a detail followed by the optional records that their data
// calls for. The order of the appends matters, because each record's sequence number is taken from
// the list as it stands.
void TFxBancoItau::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;

    // 1-2. Codes, derived without changing the title: the protest instruction takes the place
    // of an empty first instruction.
    fTipoOcorrenciaRemessa = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString especie = DefineEspecieDoc(titulo);
    const QString dataJuros = DataMoraJurosRemessa(titulo, QStringLiteral("ddmmyy"));
    const QString inscricao = DefineTipoInscricaoEmpresa(titulo);
    QString instrucao1 = titulo.Instrucao1.trimmed();
    const QString protesto = MontarInstrucoesProtesto400(titulo);
    // A first instruction of 0 or 00 counts as empty. An instruction that is really filled in is
    // kept, even when the title also has a protest date.
    if ((instrucao1.isEmpty() || instrucao1 == QLatin1String("0") ||
         instrucao1 == QLatin1String("00")) &&
        !protesto.isEmpty()) {
        instrucao1 = protesto;
    }
    const QString instrucao2 = titulo.Instrucao2.trimmed();
    const int dias = DiasProtestoRemessa(titulo);

    // 3-4. The message text and the guarantor/message field.
    QString mensagem;
    // The lines are trimmed and joined with one space; the space left at the end goes with the
    // trim below.
    for (const QString& linha : titulo.Mensagem) {
        mensagem += linha.trimmed() + QChar(' ');
    }
    mensagem = mensagem.trimmed();
    const bool i94 = instrucao1 == QLatin1String("94") || instrucao2 == QLatin1String("94");
    const bool i93 = instrucao1 == QLatin1String("93") || instrucao2 == QLatin1String("93");
    // Instruction 93 or 94, in either place, puts the first 30 characters of the message where the
    // guarantor's name would go. Code 94 also blanks the interest date at 386 to 391 further down.
    const QString avalistaMensagem =
        i94 ? mensagem.left(30) : (i93 ? mensagem.left(30) : avalista.NomeAvalista);

    using enum TipoCampoCnab;
    const QString agencia = SomenteNumeros(c.Agencia());
    const QString conta = SomenteNumeros(c.Conta());
    // Counts the records already in the list plus the one being built, so it must be called before
    // that record is appended. With just the header there it gives 2.
    auto sequencia = [&remessa]() { return static_cast<int>(remessa.size()) + 1; };

    if (CarteiraDireta(titulo.Carteira())) {
        // Built for its last character, which is the check digit of the nosso número.
        const QString campo = MontarCampoNossoNumero(titulo);
        // Taken once and kept: after the append the same call would give one more, and
        // MontaInstrucoesCNAB400 adds its own 1.
        const int sequencial = sequencia();
        remessa.append(
            Registro(400, QStringLiteral("de detalhe (tipo 61)"))
                .Montar({
                    {1, 2, Fixo, "61", "tipo de registro"},
                    {3, 4, Num, agencia, "agência"},
                    {7, 2, Zeros},
                    {9, 5, Num, conta, "conta"},
                    {14, 1, Alfa, c.ContaDigito, "dígito da conta"},
                    {15, 3, Num, titulo.Carteira().trimmed(), "carteira"},
                    {18, 8, Num, titulo.NossoNumero(), "nosso número"},
                    {26, 1, Fixo, campo.right(1), "dígito do nosso número"},
                    {27, 1, Fixo, "0", "zero"},
                    {28, 4, Fixo, "R$  ", "moeda"},
                    {32, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                    {45, 10, Alfa, titulo.SeuNumero, "seu número"},
                    {55, 6, Data6, titulo.Vencimento(), "vencimento"},
                    {61, 2, Num, especie, "espécie do título"},
                    {63, 1, Fixo, CodigoAceite(titulo), "aceite"},
                    {64, 6, Data6, titulo.DataDocumento, "data de emissão"},
                    {70, 2, Num, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                    {72, 15, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                    {87, 30, Alfa, sacado.NomeSacado, "nome do sacado"},
                    {117, 9, Brancos},
                    {126, 40, Alfa, Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento),
                     "endereço do sacado"},
                    {166, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                    {178, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                    {186, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                    {201, 2, Alfa, sacado.UF, "UF do sacado"},
                    {203, 30, Alfa, avalista.NomeAvalista, "nome do avalista"},
                    {233, 4, Brancos},
                    {237, 55, Alfa, titulo.LocalPagamento, "local de pagamento"},
                    {292, 55, Brancos},
                    {347, 2, Fixo, "01", "código"},
                    {349, 15, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
                    {364, 31, Brancos},
                    {395, 6, Num, sequencial, "sequencial do registro"},
                }));
        const QString mensagens = MontaInstrucoesCNAB400(titulo, sequencial);
        if (!mensagens.isEmpty()) {
            remessa.append(mensagens);
        }
        // The fine, PIX and e-mail records below are not written for these wallets.
        return;
    }

    // Must agree with the code at positions 2 and 3: for 3 and 4 the guarantor's document is
    // written, otherwise the beneficiary's.
    const bool comAvalista = inscricao == QLatin1String("3") || inscricao == QLatin1String("4");
    // The list leaves out positions 221 to 351, which come from the payer's common fields. A field
    // added here must not reach into them unless it is meant to take their place.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")),
        CamposPagador400(sacado, kNomesSacado400),
        {
            {1, 1, Fixo, "1", "tipo de registro"},
            {2, 2, Num, inscricao, "tipo de inscrição"},
            {4, 14, Inscricao, comAvalista ? avalista.CNPJCPF : c.CNPJCPF(), "CNPJ/CPF da empresa"},
            {18, 4, Num, agencia, "agência"},
            {22, 2, Zeros},
            {24, 5, Num, conta, "conta"},
            {29, 1, Alfa, c.ContaDigito, "dígito da conta"},
            {30, 4, Brancos},
            {34, 4, Zeros},
            {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
            {63, 8, Num, titulo.NossoNumero(), "nosso número"},
            {71, 13, Zeros},
            {84, 3, Num, titulo.Carteira().trimmed(), "carteira"},
            {87, 21, Brancos},
            {108, 1, Fixo, "I", "código da carteira"},
            {109, 2, Fixo, fTipoOcorrenciaRemessa, "código de ocorrência"},
            {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
            {121, 6, Data6, titulo.Vencimento(), "vencimento"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Num, fpNumero, "número do banco"},
            {143, 5, Zeros},
            {148, 2, Num, especie, "espécie do título"},
            {150, 1, Fixo, CodigoAceite(titulo), "aceite"},
            {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
            {157, 2, Num, instrucao1, "instrução 1"},
            {159, 2, Num, instrucao2, "instrução 2"},
            {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de 1 dia"),
             "juros de 1 dia"},
            {174, 6, Num, DefineDataDesconto(titulo, QStringLiteral("ddmmyy")), "data do desconto"},
            {180, 13, Valor, titulo.ValorDesconto > Currency() ? titulo.ValorDesconto : Currency(),
             "valor do desconto"},
            {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
            {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
            {219, 2, Num, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
            {352, 30, Alfa, avalistaMensagem, "sacador/avalista"},
            {382, 4, Brancos},
            {386, 6, i94 ? Brancos : Num, dataJuros, "data de mora"},
            {392, 2, Num, dias, "prazo de protesto"},
            {394, 1, Brancos},
            {395, 6, Num, sequencia(), "sequencial do registro"},
        }));

    // One field carries either an amount or a percentage, and the code before it, 1 or 2, tells
    // the bank which. PercentualMulta holds both, so the flag alone decides.
    if (titulo.PercentualMulta > 0) {
        remessa.append(
            Registro(400, QStringLiteral("de multa (tipo 2)"))
                .Montar({
                    {1, 1, Fixo, "2", "tipo de registro"},
                    {2, 1, Fixo, titulo.MultaValorFixo ? "1" : "2", "código da multa"},
                    {3, 8, Data8, titulo.DataMulta, "data da multa"},
                    {11, 13, Fixo, layout::Escalado(titulo.PercentualMulta, 13, "multa"), "multa"},
                    {24, 371, Brancos},
                    {395, 6, Num, sequencia(), "sequencial do registro"},
                }));
    }
    // The beneficiary's key decides whether the record exists, and the title's txid decides what
    // it holds: with a txid the key field stays blank and the txid goes to 79, without one the key
    // itself is written.
    if (!c.PIX.Chave.isEmpty()) {
        remessa.append(
            Registro(400, QStringLiteral("de PIX (tipo 3)"))
                .Montar({
                    {1, 1, Fixo, "3", "tipo de registro"},
                    {2, 77, Livre, titulo.QrCode.txId.isEmpty() ? c.PIX.Chave : QString(),
                     "chave PIX"},
                    {79, 64, Livre, titulo.QrCode.txId, "txid"},
                    {143, 252, Brancos},
                    {395, 6, Num, sequencia(), "sequencial do registro"},
                }));
    }
    // Either an e-mail or a guarantor's document is enough; the side that is missing leaves its
    // own fields empty.
    if (!sacado.Email.isEmpty() || !avalista.CNPJCPF.isEmpty()) {
        // A discount that is not above zero leaves both its date and its value blank instead of
        // zeros.
        const bool desconto2 = titulo.ValorDesconto2 > Currency();
        const bool desconto3 = titulo.ValorDesconto3 > Currency();
        // Positions 124 to 214 are missing from the list because the guarantor's common fields
        // fill them.
        remessa.append(MontarSobreBase(
            Registro(400, QStringLiteral("de e-mail e avalista (tipo 5)")),
            CamposAvalista400(avalista),
            {
                {1, 1, Fixo, "5", "tipo de registro"},
                {2, 120, Livre, sacado.Email, "e-mail do sacado"},
                {122, 2, Num, CodigoTipoAvalista(titulo), "tipo de inscrição do avalista"},
                {215, 139, Brancos},
                {354, 6, desconto2 ? Data6 : Brancos, titulo.DataDesconto2, "data do desconto 2"},
                {360, 13, desconto2 ? Valor : Brancos, titulo.ValorDesconto2,
                 "valor do desconto 2"},
                {373, 6, desconto3 ? Data6 : Brancos, titulo.DataDesconto3, "data do desconto 3"},
                {379, 13, desconto3 ? Valor : Brancos, titulo.ValorDesconto3,
                 "valor do desconto 3"},
                {392, 3, Brancos},
                {395, 6, Num, sequencia(), "sequencial do registro"},
            }));
    }
}

// Adds one reason to the title. The occurrence kind must already be set, since the same number has
// different texts under different kinds.
void TFxBancoItau::LerMotivoRetorno400(TFxTitulo& titulo, const QString& codigo) {
    const int n = CodigoNumerico(codigo, 0);
    // Zero marks an unused reason slot. Code and text are added together, so the same index in
    // both lists belongs to the same reason.
    if (n != 0) {
        titulo.MotivoRejeicaoComando.append(codigo);
        titulo.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, n));
    }
}

void TFxBancoItau::LerRetorno240(const QStringList& retorno) {
    // The file header's agency and account were compared by the component (the layout's
    // table); the bank number is checked before anything is read.
    CabecalhoRetorno(*this, retorno, 1, fpNumero);
    TFxBancoClass::LerRetorno240(retorno);
}

// Reads the file into the component: bank check, beneficiary and file dates from the first two
// lines, then a title for each detail. Whatever list of titles was there before is replaced.
void TFxBancoItau::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // Comes before the first assignment, so a file of another bank leaves beneficiary and titles
    // as they were.
    ConferirBancoRetorno400(boleto, header, fpNumero, fpNome);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(27, 4);
    const QString conta = header.Aparado(33, 5);
    const QString digitoConta = header.Copiar(38, 1);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    // The document field is 4 to 17. A CPF takes its last eleven places, 7 to 17, which skips the
    // three filling zeros.
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);

    // Without LeCedenteRetorno the agency, account and document are compared through the
    // layout's table (before the reader, with the beneficiary as configured).
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    boleto.DataArquivo = header.Data(95, 2);
    boleto.DataCreditoLanc = header.Data(114, 2);
    // The beneficiary always takes the file's data: without LeCedenteRetorno the layout's table
    // holds them to the beneficiary's own, and another one drops the file.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    c.Nome = nome;
    c.SetCNPJCPF(documento);
    c.SetAgencia(agencia);
    // No agency digit is read from the header, so a fixed 0 replaces the one configured.
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(conta);
    c.ContaDigito = digitoConta;

    boleto.ListadeBoletos.Clear();
    // The size the number is read with is the layout's again afterwards, also on a failure.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    // The title of the latest detail, to which a following record 3 belongs.
    TFxTitulo* t = nullptr;
    // Skips the header and the trailer. The size is signed, so an empty list gives a limit of -1
    // and no pass.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(1, 1);
        if (tipo == QLatin1String("3")) {
            // A record 3 ahead of the first detail has no title to go to and is ignored.
            if (t != nullptr) {
                t->QrCode.emv = linha.Aparado(2, 390);
            }
            continue;
        }
        if (tipo != QLatin1String("1")) {
            continue;
        }
        t = boleto.CriarTituloNaLista();
        const int codigo = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
        // Has to stand before the dates and amounts below, which are read strictly when the
        // occurrence is a settlement.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        t->SetCarteira(linha.Copiar(83, 3));
        t->Sacado.NomeSacado = linha.Copiar(325, 30);

        const TFxTipoOcorrencia o = t->OcorrenciaOriginal.Tipo;
        // These three kinds bring a single reason of four characters at 302. The others have up to
        // four reasons of two characters, at 378, 380, 382 and 384.
        if (o == toRetornoAlegacaoDoSacado || o == toRetornoInstrucaoCancelada ||
            o == toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) {
            LerMotivoRetorno400(*t, linha.Copiar(302, 4));
        } else {
            for (int pos = 378; pos <= 384; pos += 2) {
                LerMotivoRetorno400(*t, linha.Copiar(pos, 2));
            }
        }

        t->DataOcorrencia = linha.Data(111, 2);
        t->EspecieDoc = CodEspecieToEspecieDoc(static_cast<int>(linha.Inteiro(174, 2, 0)));
        const TDateTime vencimento = linha.Data(147, 2);
        // A line without a due date leaves the title's own value untouched instead of setting a
        // zero date.
        if (vencimento > 0) {
            t->SetVencimento(vencimento);
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // The whole line is passed because the method cuts the number out itself; the wallet was
        // already set above.
        t->SetNossoNumero(DefineNossoNumeroRetorno(linha.Texto()));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->CodigoLiquidacao = linha.Copiar(393, 2);
        t->CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(t->CodigoLiquidacao);
        t->Liquidacao.Banco = static_cast<int>(linha.Inteiro(166, 3, -1));
        t->Liquidacao.Agencia = linha.Copiar(169, 4);
        t->Liquidacao.Origem.clear();
        // Zeros mean no credit yet, and the date stays unset. A strict line has its date field
        // read in either case.
        if (linha.Inteiro(296, 6, 0) != 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
        // The write-off date is the date of the occurrence, set when the field holds something
        // other than zeros.
        if (linha.Inteiro(111, 6, 0) != 0) {
            t->DataBaixa = t->DataOcorrencia;
        }
    }
}

}  // namespace banking
