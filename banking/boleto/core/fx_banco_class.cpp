/*
 * Holds the default behaviour that the bank layouts derive from: code translations, return
 * positions, text and date fields, checks on the cedente and the simple CNAB 400 trailer. A layout
 * overrides what its bank does differently and calls the helpers for the rest. The cedente, the
 * options and the clock are reached through the holder in fpAOwner. The methods that give a
 * position count from 1, while the mid calls count from 0. Several return positions follow
 * LayoutRemessa, so that option has to match the format of the return being read.
 */
#include "banking/boleto/core/fx_banco_class.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/arredondamento.h"
#include "platform/fxutil/texto.h"

namespace banking {

// The pointer is not owned and is used without a check, so the holder must outlive the layout.
TFxBancoClass::TFxBancoClass(TFxBanco* AOwner) : fpAOwner(AOwner) {}

TFxBancoClass::~TFxBancoClass() = default;

TFxBoleto& TFxBancoClass::FxBoleto() const {
    return fpAOwner->FxBoleto();
}

TFxCedente& TFxBancoClass::Cedente() const {
    return FxBoleto().Cedente();
}

// The holder keeps the same layout object while the type is unchanged, so the totals of
// ContarTituloLote go on growing from one file to the next until they are cleared here.
void TFxBancoClass::ReiniciarContadores() {
    fpQtdRegsLote = 0;
    fpQtdRegsCobranca = 0;
    for (int k = 0; k < 4; ++k) {
        fpQtdTitulosLote[k] = 0;
        fpVlrTitulosLote[k] = Currency();
    }
}

// Adds the title to one of four pairs of count and value: 1 for vinculada, 2 for the two
// caucionada kinds, 3 for descontada and 0 for a kind without a case here.
void TFxBancoClass::ContarTituloLote(const TFxTitulo& titulo) {
    int k = 0;
    switch (titulo.CaracTitulo) {
        case tcVinculada:
            k = 1;
            break;
        case tcCaucionada:
        case tcCaucionadaRapComReg:
            k = 2;
            break;
        case tcDescontada:
            k = 3;
            break;
        default:
            break;
    }
    ++fpQtdTitulosLote[k];
    fpVlrTitulosLote[k] += titulo.ValorDocumento();
}

int TFxBancoClass::TamanhoRegistroRemessa() const {
    return FxBoleto().LayoutRemessa == c240 ? 240 : 400;
}

// An empty code is refused whatever the accepted codes contain.
bool TFxBancoClass::CodigoGeracaoAceito(const QString& codigo) const {
    return !codigo.isEmpty() && fpCodigosGeracaoAceitos.contains(codigo);
}

int TFxBancoClass::TamanhoEsperadoRegistro(QStringView) const {
    return TamanhoRegistroRemessa();
}

// Zero or a negative value stands for no date and gives as many zeros as the format has
// characters: "ddMMyy" becomes "000000". The format must therefore have one letter per output
// digit.
QString TFxBancoClass::DataTexto(TDateTime data, const QString& formato) {
    if (data <= 0) {
        return QString(formato.size(), QChar('0'));
    }
    return FormatarDataCnab(data, formato);
}

QString TFxBancoClass::Texto(const QString& valor, int largura) const {
    return CampoTextoRemessa(valor, largura, FxBoleto().RemoveAcentosArqRemessa);
}

RegistroCnab TFxBancoClass::Registro(int tamanho, const QString& nome) const {
    return RegistroCnab(tamanho, nome, FxBoleto().RemoveAcentosArqRemessa);
}

// The three fields add up to 1 + 393 + 6 = 400 characters.
void TFxBancoClass::AnexarTrailerSimples400(QStringList& remessa) const {
    using enum TipoCampoCnab;
    // The sequence number comes from the lines already in the list, so this must be the last
    // record added and each record must be one entry. A header and two details make three lines,
    // and the trailer gets number 4.
    remessa.append(
        Registro(400, QStringLiteral("trailer CNAB 400"))
            .Montar({
                {1, 1, Fixo, "9", "tipo de registro"},
                {2, 393, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

// Does not return: overrides with a QString result call it as their whole body and rely on the
// throw.
void TFxBancoClass::RecusarRemessa240(const QString& banco) {
    throw EFxBoleto(QStringLiteral("A remessa CNAB 240 não está disponível para o banco %1: "
                                   "gere a remessa em CNAB 400.")
                        .arg(banco));
}

// Copies the payer and the drawer into the plain structure of the CNAB 240 records. Any payer
// other than pJuridica counts as a person, "1".
febraban240::Pagador TFxBancoClass::Pagador240(const TFxSacado& sacado) {
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    febraban240::Pagador p;
    p.tipoInscricao = sacado.TipoPessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
    p.documento = sacado.CNPJCPF;
    p.nome = sacado.NomeSacado;
    // The separating spaces are added even when the number or the complement is empty.
    p.endereco = sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento;
    p.bairro = sacado.Bairro;
    p.cep = sacado.CEP;
    p.cidade = sacado.Cidade;
    p.uf = sacado.UF;
    // The document decides first: a drawer without one is declared as "0", whatever its TipoPessoa
    // says.
    p.tipoInscricaoAvalista = avalista.CNPJCPF.trimmed().isEmpty() ? QStringLiteral("0")
                              : avalista.TipoPessoa == pJuridica   ? QStringLiteral("2")
                                                                   : QStringLiteral("1");
    p.documentoAvalista = avalista.CNPJCPF;
    p.nomeAvalista = avalista.NomeAvalista;
    return p;
}

// Turns a fine given as an amount into a percentage of the title: 3.00 on 150.00 gives 2. A title
// without a value gives 0 instead of a division by zero.
double TFxBancoClass::PercentualMultaSobreDocumento(const TFxTitulo& titulo) {
    if (titulo.MultaValorFixo) {
        const double valor = titulo.ValorDocumento().ToDouble();
        return valor > 0 ? titulo.PercentualMulta / valor * 100.0 : 0;
    }
    return titulo.PercentualMulta;
}

// The index counts from 0 and the line number handed on from 1, as error messages show it. An
// index past the end yields an empty line rather than a failure, and the year comes from the
// component's clock.
LinhaRetorno TFxBancoClass::Linha(const QStringList& retorno, int indice) const {
    return LinhaRetorno(retorno.value(indice), indice + 1, FxBoleto().Agora().date().year());
}

// SetTipoCobranca compares the stored payment place with this text to tell a default from one set
// by the user, so the answer must stay the same while the layout is selected.
QString TFxBancoClass::GetLocalPagamento() {
    return QStringLiteral("Pagar preferencialmente nas agencias do %1").arg(fpNome);
}

// The number of decimals is a setting of the layout, since banks differ in how finely they take
// daily interest.
QString TFxBancoClass::FormatarValorMoraJuros(int largura, const TFxTitulo& titulo) {
    return CampoEscalado(titulo.ValorMoraJuros, fpCasasDecimaisMoraJuros, largura,
                         QStringLiteral("juros de mora"));
}

QString TFxBancoClass::CodigoTipoPagador(const TFxTitulo& titulo) {
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("99");
    }
}

// One digit, where CodigoTipoPagador has two, and "0" for a kind that is not set. It looks only at
// TipoPessoa, unlike Pagador240, which goes by the document first.
QString TFxBancoClass::CodigoTipoAvalista(const TFxTitulo& titulo) {
    switch (titulo.Sacado.SacadoAvalista.TipoPessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        case pOutras:
            return QStringLiteral("9");
        default:
            return QStringLiteral("0");
    }
}

QString TFxBancoClass::CodigoDistribuicaoBoleto(const TFxTitulo& titulo) {
    return titulo.CarteiraEnvio == tceCedente ? QStringLiteral("2") : QStringLiteral("1");
}

QString TFxBancoClass::CodigoCaracteristicaTitulo(const TFxTitulo& titulo) {
    switch (titulo.CaracTitulo) {
        case tcVinculada:
            return QStringLiteral("2");
        case tcCaucionada:
            return QStringLiteral("3");
        case tcDescontada:
            return QStringLiteral("4");
        case tcVendor:
            return QStringLiteral("5");
        default:
            return QStringLiteral("1");
    }
}

QString TFxBancoClass::CodigoProtestoNegativacao(const TFxTitulo& titulo) {
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            return QStringLiteral("1");
        case cnProtestarUteis:
            return QStringLiteral("2");
        case cnNaoProtestar:
            return QStringLiteral("3");
        case cnNegativar:
            return QStringLiteral("7");
        case cnNaoNegativar:
            return QStringLiteral("8");
        default:
            return QStringLiteral("0");
    }
}

QString TFxBancoClass::CodigoTipoPrazoProtesto(const TFxTitulo& titulo) {
    return titulo.TipoDiasProtesto == diUteis ? QStringLiteral("2") : QStringLiteral("1");
}

QString TFxBancoClass::CodigoAceite(const TFxTitulo& titulo) {
    return titulo.Aceite == atSim ? QStringLiteral("A") : QStringLiteral("N");
}

QString TFxBancoClass::CodigoAceiteSN(const TFxTitulo& titulo) {
    return titulo.Aceite == atSim ? QStringLiteral("S") : QStringLiteral("N");
}

// A code set on the title wins, even with no interest value. Otherwise a positive value gives "2"
// for the monthly kinds and "1" for the others, and no value gives "3", for no interest.
QString TFxBancoClass::CodigoMoraJurosRemessa(const TFxTitulo& titulo) {
    if (!titulo.CodigoMora().isEmpty()) {
        return titulo.CodigoMora();
    }
    if (titulo.ValorMoraJuros > 0) {
        return titulo.CodigoMoraJuros == cjTaxaMensal || titulo.CodigoMoraJuros == cjValorMensal
                   ? QStringLiteral("2")
                   : QStringLiteral("1");
    }
    return QStringLiteral("3");
}

// Both a value and a date are needed; interest without a date gives zeros, with no date worked out
// from the due date as DataMultaRemessa does.
QString TFxBancoClass::DataMoraJurosRemessa(const TFxTitulo& titulo, const QString& formato) {
    if (titulo.ValorMoraJuros > 0 && titulo.DataMoraJuros > 0) {
        return DataTexto(titulo.DataMoraJuros, formato);
    }
    return QString(formato.size(), QChar('0'));
}

QString TFxBancoClass::CodigoDescontoRemessa(const TFxTitulo& titulo) {
    if (titulo.ValorDesconto > Currency()) {
        return titulo.TipoDesconto == tdPercentualAteDataInformada ? QStringLiteral("2")
                                                                   : QStringLiteral("1");
    }
    return QStringLiteral("0");
}

// Applies the same test on the discount value as CodigoDescontoRemessa, so a title without a
// discount gets code "0" and a zero date together.
QString TFxBancoClass::DefineDataDesconto(const TFxTitulo& titulo, const QString& formato) {
    if (titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0) {
        return DataTexto(titulo.DataDesconto, formato);
    }
    return QString(formato.size(), QChar('0'));
}

QString TFxBancoClass::CodigoMultaRemessa(const TFxTitulo& titulo) {
    return titulo.PercentualMulta > 0 ? QStringLiteral("2") : QStringLiteral("0");
}

QString TFxBancoClass::DataMultaRemessa(const TFxTitulo& titulo, const QString& formato) {
    if (titulo.PercentualMulta > 0) {
        // Without a date of its own the fine starts on the day after the due date: due on the
        // 10th, fined from the 11th. TDateTime counts days, so adding 1 moves one day.
        TDateTime data = titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1;
        return DataTexto(data, formato);
    }
    return QString(formato.size(), QChar('0'));
}

// Cuts the number from a return line. A complete reading takes the layout's maximum length, the
// other one the length for returns, which is the same here unless a layout overrides it. The
// position counts from 1, hence the minus 1: 71 in CNAB 400 is offset 70.
QString TFxBancoClass::DefineNossoNumeroRetorno(const QString& linha) {
    int tamanho =
        FxBoleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : TamanhoNossoNumeroRetorno();
    return linha.mid(DefinePosicaoNossoNumeroRetorno() - 1, tamanho);
}

// Asks through the holder, which passes the question to the layout it holds. Not for use in a
// constructor: at that point the holder still has the former layout, or none.
int TFxBancoClass::TamanhoContaRetorno() {
    return fpAOwner->TamanhoConta();
}

int TFxBancoClass::TamanhoAgenciaRetorno() {
    return fpAOwner->TamanhoAgencia();
}

int TFxBancoClass::DefinePosicaoNossoNumeroRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 46 : 71;
}

int TFxBancoClass::TamanhoNossoNumeroRetorno() {
    return fpTamanhoMaximoNossoNum;
}

int TFxBancoClass::PosicaoCarteiraRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 39 : 22;
}

// Reads positions 138 to 145 as day, month and year and puts slashes between them: "05032025"
// becomes "05/03/2025". The digits are not checked, and a short line leaves the parts empty.
QString TFxBancoClass::DataOcorrenciaRetorno240(const QString& linha) {
    return linha.mid(137, 2) + QChar('/') + linha.mid(139, 2) + QChar('/') + linha.mid(141, 4);
}

// Positions 106 to 130, whatever LayoutRemessa says; a layout with this field elsewhere has to
// override it.
QString TFxBancoClass::DefineSeuNumeroRetorno(const QString& linha) {
    return linha.mid(105, 25);
}

QString TFxBancoClass::DefinerCnpjCPFRetorno240(const QString& linha) {
    return platform::fxutil::SomenteNumeros(linha.mid(18, 14));
}

QString TFxBancoClass::DefineNumeroDocumentoRetorno(const QString& linha) {
    return linha.mid(58, fpTamanhoNumeroDocumento);
}

int TFxBancoClass::PosicaoAgenciaRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 53 : 26;
}

// The branch starts at 53 and takes five characters in CNAB 240, which puts its digit at 58. CNAB
// 400 has no common place for it, so a layout that needs one there must override this.
int TFxBancoClass::DefinePosicaoAgenciaDigiretorno() {
    if (FxBoleto().LayoutRemessa != c240) {
        throw EFxBoleto(
            QStringLiteral("Método DefinePosicaoAgenciaDigiretorno  não implementado CNAB400!"));
    }
    return 58;
}

int TFxBancoClass::PosicaoContaRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 59 : 30;
}

// As with the branch digit, there is a default only for CNAB 240: the account starts at 59, takes
// twelve characters and is followed by its digit at 71.
int TFxBancoClass::DefinePosicaoContaDigitoRetorno() {
    if (FxBoleto().LayoutRemessa != c240) {
        throw EFxBoleto(
            QStringLiteral("Método DefinePosicaoContaDigitoRetorno  não implementado CNAB400!"));
    }
    return 71;
}

void TFxBancoClass::DefineCanalLiquidacaoRetorno240(const QString&, TFxTitulo&) {}

// Here anything but pFisica counts as a company, the reverse of Pagador240, where anything but
// pJuridica counts as a person.
QString TFxBancoClass::CodigoTipoInscricaoBeneficiario() {
    return Cedente().TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString TFxBancoClass::CodigoResponsavelEmissao() {
    switch (Cedente().ResponEmissao) {
        case tbBancoEmite:
            return QStringLiteral("1");
        case tbBancoReemite:
            return QStringLiteral("4");
        case tbBancoNaoReemite:
            return QStringLiteral("5");
        default:
            return QStringLiteral("2");
    }
}

QString TFxBancoClass::CampoConvenio(int largura) {
    return CampoNumerico(Cedente().Convenio, largura, QStringLiteral("convênio"));
}

QString TFxBancoClass::CampoDigitoAgencia() {
    return CampoNumerico(Cedente().AgenciaDigito, 1, QStringLiteral("dígito da agência"));
}

QString TFxBancoClass::CampoDigitoConta() {
    // A two-character digit keeps its first character here; the second one goes to the
    // branch/account digit (CNAB 240 header).
    return CampoNumerico(LimparValorCampo(Cedente().ContaDigito).left(1), 1,
                         QStringLiteral("dígito da conta"));
}

QString TFxBancoClass::CampoDigitoAgenciaConta() {
    return CampoNumerico(Cedente().DigitoVerificadorAgenciaConta, 1,
                         QStringLiteral("dígito da agência/conta"), QChar(' '));
}

// The widths add up to 20 + 20 + 29 = 69 characters; a layout that replaces the text must keep
// that length, or the fields after it would shift.
QString TFxBancoClass::CampoReservadoHeaderArquivo240() {
    return QString(20, QChar(' ')) + CampoTexto(QStringLiteral("REMESSA-PRODUCAO"), 20) +
           QString(29, QChar(' '));
}

QString TFxBancoClass::CodigoBeneficiarioHeader240() {
    return {};
}

QString TFxBancoClass::CodigoTipoDocumento() {
    return Cedente().TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

// This check and the ones after it throw at the first empty field, so a layout calls those its
// bank needs before it writes a record.
void TFxBancoClass::EhObrigatorioAgencia() {
    if (Cedente().Agencia().isEmpty()) {
        throw EFxBoleto(QStringLiteral("Agência não informada"));
    }
}

void TFxBancoClass::EhObrigatorioAgenciaDV() {
    if (Cedente().AgenciaDigito.isEmpty()) {
        throw EFxBoleto(QStringLiteral("Dígito da agência não informado"));
    }
}

void TFxBancoClass::EhObrigatorioConta() {
    if (Cedente().Conta().isEmpty()) {
        throw EFxBoleto(QStringLiteral("Conta não informada"));
    }
}

void TFxBancoClass::EhObrigatorioContaDV() {
    if (Cedente().ContaDigito.isEmpty()) {
        throw EFxBoleto(QStringLiteral("Dígito da conta não informado"));
    }
}

void TFxBancoClass::EhObrigatorioNomeBeneficiario() {
    if (Cedente().Nome.isEmpty()) {
        throw EFxBoleto(QStringLiteral("Nome do cedente não informado"));
    }
}

int TFxBancoClass::CalcularTamMaximoNossoNumero(const QString&, const QString&, const QString&) {
    return fpTamanhoMaximoNossoNum;
}

// Gives the numeric value of the enum, so reordering TFxTipoDesconto would change the text.
QString TFxBancoClass::TipoDescontoToString(TFxTipoDesconto valor) {
    return QString::number(static_cast<int>(valor));
}

QString TFxBancoClass::TipoOcorrenciaToDescricao(TFxTipoOcorrencia) {
    return {};
}

TFxTipoOcorrencia TFxBancoClass::CodOcorrenciaToTipo(int) {
    return toRemessaRegistrar;
}

QString TFxBancoClass::TipoOcorrenciaToCod(TFxTipoOcorrencia) {
    return {};
}

// The number becomes text of at least two digits: 7 is looked up as "07", while 110 stays "110". A
// class that overrides only the text version hides this one under the C++ name rules, which is why
// TFxBancoBocomBBM has a using declaration.
QString TFxBancoClass::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // A layout that keeps its reasons as text codes answers the integer slot too.
    return CodMotivoRejeicaoToDescricao(tipo,
                                        QString::number(codMotivo).rightJustified(2, QChar('0')));
}

QString TFxBancoClass::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia, const QString&) {
    return {};
}

QString TFxBancoClass::CompOcorrenciaOutrosDadosToDescricao(TFxComplementoOcorrenciaOutrosDados) {
    return {};
}

QString TFxBancoClass::CompOcorrenciaOutrosDadosToCodigo(TFxComplementoOcorrenciaOutrosDados) {
    return {};
}

// Without a table, any code reads as a registration, and TipoOcorrenciaToCodRemessa writes "01"
// for any kind.
TFxTipoOcorrencia TFxBancoClass::CodOcorrenciaToTipoRemessa(int) {
    return toRemessaRegistrar;
}

QString TFxBancoClass::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia) {
    return QStringLiteral("01");
}

QString TFxBancoClass::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero();
}

// Branch 1234 with digit 5 and account 12345 with digit 6 give "1234-5/12345-6"; the separators
// stay even when a digit is empty.
QString TFxBancoClass::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoClass::MontarCampoCarteira(const TFxTitulo& titulo) {
    return titulo.Carteira();
}

// Adds no line, so a layout that writes CNAB 400 details must override it.
void TFxBancoClass::GerarRegistroTransacao400(TFxTitulo&, QStringList&) {}

QString TFxBancoClass::GerarRegistroTransacao240(TFxTitulo&) {
    return {};
}

void TFxBancoClass::LerRetorno400Transacao4(TFxTitulo&, const QString&) {}

// Monthly interest, told by the kind or by the mora code "2" or "B", is returned as it stands. Any
// other value is taken as a percentage of the title and rounded to two decimals: 1 on 150.00 gives
// 1.50.
double TFxBancoClass::CalcularPadraoJuros(const TFxTitulo& titulo) {
    if (titulo.CodigoMoraJuros == cjTaxaMensal || titulo.CodigoMoraJuros == cjValorMensal ||
        titulo.CodigoMora() == QLatin1String("2") || titulo.CodigoMora() == QLatin1String("B")) {
        return titulo.ValorMoraJuros;
    }
    return platform::fxutil::ArredondarAbnt(
        titulo.ValorMoraJuros / 100.0 * titulo.ValorDocumento().ToDouble(), 2);
}

// A fixed amount is multiplied by 100, so 3.00 gives 300, while a percentage is passed on
// unchanged.
double TFxBancoClass::CalcularPadraoMulta(const TFxTitulo& titulo) {
    return titulo.MultaValorFixo ? titulo.PercentualMulta * 100 : titulo.PercentualMulta;
}

// "000123" gives "123"; a text of zeros only gives an empty one.
QString SemZerosAEsquerda(const QString& digitos) {
    qsizetype i = 0;
    while (i < digitos.size() && digitos[i] == QChar('0')) {
        ++i;
    }
    return digitos.mid(i);
}

// Reduces a nosso número to a key that compares equal however it was padded. With a maximum of 11,
// "00000012345-9" has 13 characters, loses the last two and ends as "12345". The cut comes before
// the filter to digits, so a separator counts towards the length. A title with no number, or with
// zeros only, gets an empty key.
QString TFxBancoClass::ChaveNossoNumero(const TFxTitulo& titulo) {
    QString nn = titulo.NossoNumero().trimmed();
    // A complete reading carries the check digit after the number.
    if (nn.size() > fpTamanhoMaximoNossoNum) {
        nn.chop(nn.size() - fpTamanhoMaximoNossoNum);
    }
    return SemZerosAEsquerda(platform::fxutil::SomenteNumeros(nn));
}

}  // namespace banking
