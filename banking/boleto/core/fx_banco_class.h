#pragma once

#include <QString>
#include <QStringList>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/boleto/core/fx_tipos.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "banking/cnab/core/registro_cnab.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/digitos_verificadores.h"

namespace banking {

class TFxBanco;
class TFxBoleto;
class TFxCedente;
class TFxTitulo;
struct TFxSacado;
class LinhaRetorno;

using platform::base::Currency;
using platform::base::TDateTime;

// Nosso número and its check digit as a remittance detail writes them.
struct TFxNossoNumeroRemessa {
    QString NossoNumero;
    QString Digito;
};

// Base class of every bank layout: the bank's identity and sizes, the check-digit calculator,
// the per-file counters and a default body for every operation (generic CNAB 400 and 240
// headers, trailers and return readers; barcode, digitable line and check digits; field
// builders; checks of the mandatory beneficiary data). A bank layout overrides where its bank
// differs. Created by the bank holder only.
// The digits without the zeros in front ("" for zeros only).
QString SemZerosAEsquerda(const QString& digitos);

class TFxBancoClass {
public:
    explicit TFxBancoClass(TFxBanco* AOwner);
    virtual ~TFxBancoClass();
    TFxBancoClass(const TFxBancoClass&) = delete;
    TFxBancoClass& operator=(const TFxBancoClass&) = delete;

    // Identity and sizes.
    int Digito() const { return fpDigito; }
    const QString& Nome() const { return fpNome; }
    int Numero() const { return fpNumero; }
    int TamanhoAgencia() const { return fpTamanhoAgencia; }
    int TamanhoCarteira() const { return fpTamanhoCarteira; }
    int TamanhoConta() const { return fpTamanhoConta; }
    int TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
    void SetTamanhoMaximoNossoNum(int v) { fpTamanhoMaximoNossoNum = v; }
    int TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
    QStringList& OrientacoesBanco() { return fpOrientacoesBanco; }
    const QString& CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
    const QString& CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
    // Whether a title may take the generation code: a non-empty text that occurs within the
    // accepted generation codes.
    virtual bool CodigoGeracaoAceito(const QString& codigo) const;
    int NumeroCorrespondente() const { return fpNumeroCorrespondente; }
    int LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
    void SetLayoutVersaoArquivo(int v) { fpLayoutVersaoArquivo = v; }
    int LayoutVersaoLote() const { return fpLayoutVersaoLote; }
    void SetLayoutVersaoLote(int v) { fpLayoutVersaoLote = v; }
    int CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
    void SetCasasDecimaisMoraJuros(int v) { fpCasasDecimaisMoraJuros = v; }
    platform::fxutil::CalcDigito& Modulo() { return fpModulo; }

    TFxBanco& Owner() const { return *fpAOwner; }
    TFxBoleto& FxBoleto() const;
    TFxCedente& Cedente() const;

    // Counters kept while one remittance is written; the component resets them when a
    // remittance starts and after a failure, the CNAB 240 trailer after writing. A layout
    // that keeps more counters extends this.
    virtual void ReiniciarContadores();
    // Length of every remittance record the layout writes for the component's layout.
    virtual int TamanhoRegistroRemessa() const;
    // Length a given remittance record must have; a layout whose records differ in length
    // (an optional extension of one record type) says so here. Default: the file's size.
    virtual int TamanhoEsperadoRegistro(QStringView registro) const;

    virtual QString GetLocalPagamento();
    virtual QString CalcularDVCodigoBarras(const QString& codigoBarras);
    virtual QString MontarFatorVencimento(TDateTime vencimento);
    virtual QString FormatarValorMoraJuros(int largura, const TFxTitulo& titulo);
    virtual QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo);
    virtual QString ObterDigitoCalculado();
    virtual QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo);
    virtual TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo);
    virtual QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro);
    virtual QString DefineEspecieDoc(const TFxTitulo& titulo);
    virtual QString CodigoTipoPagador(const TFxTitulo& titulo);
    virtual QString CodigoTipoAvalista(const TFxTitulo& titulo);
    virtual QString CodigoDistribuicaoBoleto(const TFxTitulo& titulo);
    virtual QString MontarInstrucoesProtesto400(const TFxTitulo& titulo);
    virtual QString CodigoCaracteristicaTitulo(const TFxTitulo& titulo);
    virtual QString CodigoProtestoNegativacao(const TFxTitulo& titulo);
    virtual QString CodigoTipoPrazoProtesto(const TFxTitulo& titulo);
    virtual QString CodigoAceite(const TFxTitulo& titulo);
    virtual QString CodigoMoraJurosRemessa(const TFxTitulo& titulo);
    virtual QString DataMoraJurosRemessa(const TFxTitulo& titulo, const QString& formato);
    virtual QString CodigoDescontoRemessa(const TFxTitulo& titulo);
    virtual QString DefineDataDesconto(const TFxTitulo& titulo, const QString& formato);
    virtual QString CodigoMultaRemessa(const TFxTitulo& titulo);
    virtual QString DataMultaRemessa(const TFxTitulo& titulo, const QString& formato);
    virtual QString DefineNossoNumeroRetorno(const QString& linha);
    virtual int TamanhoContaRetorno();
    virtual int TamanhoAgenciaRetorno();
    virtual int DefinePosicaoNossoNumeroRetorno();
    virtual int TamanhoNossoNumeroRetorno();
    virtual int PosicaoCarteiraRetorno();
    virtual QString DataOcorrenciaRetorno240(const QString& linha);
    virtual QString DefineSeuNumeroRetorno(const QString& linha);
    virtual QString DefinerCnpjCPFRetorno240(const QString& linha);
    virtual QString DefineNumeroDocumentoRetorno(const QString& linha);
    virtual int PosicaoAgenciaRetorno();
    virtual int DefinePosicaoAgenciaDigiretorno();
    virtual int PosicaoContaRetorno();
    virtual int DefinePosicaoContaDigitoRetorno();
    virtual void DefineRejeicaoComplementoRetorno(const QString& linha, TFxTitulo& titulo);
    virtual void DefineCanalLiquidacaoRetorno240(const QString& linha, TFxTitulo& titulo);
    virtual QString CodigoTipoInscricaoBeneficiario();
    virtual QString CodigoResponsavelEmissao();
    virtual QString CampoConvenio(int largura);
    virtual QString CampoDigitoAgencia();
    virtual QString CampoDigitoConta();
    virtual QString CampoDigitoAgenciaConta();
    virtual QString CampoReservadoHeaderArquivo240();
    virtual QString CodigoBeneficiarioHeader240();
    virtual QString CodigoTipoDocumento();
    virtual QString CodigoAceiteSN(const TFxTitulo& titulo);
    virtual void EhObrigatorioAgencia();
    virtual void EhObrigatorioAgenciaDV();
    virtual void EhObrigatorioConta();
    virtual void EhObrigatorioContaDV();
    virtual void EhObrigatorioNomeBeneficiario();
    virtual QString CalcularDigitoVerificador(const TFxTitulo& titulo);
    virtual int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                             const QString& convenio);
    virtual QString TipoDescontoToString(TFxTipoDesconto valor);
    virtual QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo);
    virtual TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia);
    virtual QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo);
    virtual QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo);
    virtual QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo);
    virtual QString CompOcorrenciaOutrosDadosToDescricao(TFxComplementoOcorrenciaOutrosDados c);
    virtual QString CompOcorrenciaOutrosDadosToCodigo(TFxComplementoOcorrenciaOutrosDados c);
    virtual TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia);
    virtual QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo);
    virtual QString MontarCodigoBarras(const TFxTitulo& titulo);
    virtual QString MontarCampoNossoNumero(const TFxTitulo& titulo);
    virtual QString MontarLinhaDigitavel(const QString& codigoBarras, const TFxTitulo& titulo);
    virtual QString MontarCampoCodigoCedente(const TFxTitulo& titulo);
    virtual QString MontarCampoCarteira(const TFxTitulo& titulo);
    virtual void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa);
    virtual QString GerarRegistroHeader240(int numeroRemessa);
    virtual void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa);
    virtual QString GerarRegistroTransacao240(TFxTitulo& titulo);
    virtual void GerarRegistroTrailler400(QStringList& remessa);
    virtual QString GerarRegistroTrailler240(const QStringList& remessa);
    virtual void LerRetorno400(const QStringList& retorno);
    virtual void LerRetorno240(const QStringList& retorno);
    virtual void LerRetorno400Transacao4(TFxTitulo& titulo, const QString& linha);
    virtual double CalcularPadraoJuros(const TFxTitulo& titulo);
    virtual double CalcularPadraoMulta(const TFxTitulo& titulo);
    virtual QString CalcularNomeArquivoRemessa();
    // The key by which a title read from a return and the title as remitted are matched: the
    // digits of the nosso número the bank keeps, without the check digit that a complete
    // return reading carries, leading zeros dropped. Both sides go through this one routine,
    // so that a return settles the title it names whatever width it writes the number in.
    virtual QString ChaveNossoNumero(const TFxTitulo& titulo);
    // Where the layout's return names its beneficiary, with the configured values those fields
    // must hold, and the items the layout does not carry. With LeCedenteRetorno off the
    // component takes it before the reader and compares the file with it after the reader,
    // before anything of the file is kept. The base gives the CNAB 240 file header of FEBRABAN
    // (CNPJ/CPF 19-32, agreement 33-52, agency 53-57, account 59-70) and, for CNAB 400, the
    // CNPJ/CPF of the first detail; a layout that places them elsewhere gives its own.
    virtual TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno);

protected:
    // The CNAB 400 table of a layout that names the beneficiary by the CNPJ/CPF of its first
    // detail (kind at 2-3, "01" a CPF and "02" a CNPJ, number at 4-17) when the detail gives
    // one; the other items the layout's own table adds.
    TabelaBeneficiarioRetorno BeneficiarioDetalhe400(const QStringList& retorno);
    // That table for a layout whose return carries nothing else of the beneficiary: agency,
    // account and code not carried, "o retorno do <banco> não traz ...".
    TabelaBeneficiarioRetorno BeneficiarioSoDocumento400(const QStringList& retorno,
                                                         const QString& banco);
    // That table with the agency (27-30) and the account (32-39) of a CNAB 400 header of the
    // Banco do Brasil form.
    TabelaBeneficiarioRetorno BeneficiarioAgenciaContaHeader400(const QStringList& retorno);
    // The table of a CNAB 400 return as the shared reader (LerRetorno400 here) reads it: the
    // company code at 27-46 of the header, the first detail's agency and account at the
    // layout's positions and its CNPJ/CPF; a CNAB 240 file, the FEBRABAN file header's.
    TabelaBeneficiarioRetorno BeneficiarioRetornoPadrao400(const QStringList& retorno);
    // The CNAB 400 table of a layout that names the beneficiary by the code at `posicao` of its
    // header (the configured beneficiary code, refused in the layout's `palavras`) and the first
    // detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioCodigoHeader400(const QStringList& retorno, int posicao,
                                                          int tamanho, const QString& palavras);
    // That table with the code on the first detail in place of the header.
    TabelaBeneficiarioRetorno BeneficiarioCodigoDetalhe400(const QStringList& retorno, int posicao,
                                                           int tamanho, const QString& palavras);
    // A CNAB 400 table of that form: the company code at 27-46 of the header (configured
    // `codigo`), the first detail's agency and account at the given positions and its CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioCodigoEmpresa400(const QStringList& retorno,
                                                           const QString& codigo, int posAgencia,
                                                           int tamAgencia, int posConta,
                                                           int tamConta);
    // A CNAB 400 return of a 7-digit convênio gives it at 150-156 of the header and leaves
    // 41-46 (the 6-digit one's place) zero or blank: the file, not the configuration, says
    // which it is.
    static bool ConvenioLongo400(const QStringList& retorno);
    // The table of a layout whose CNAB 240 file header names the beneficiary by CNPJ/CPF and
    // agreement alone, leaving agency (53-58) and account (59-71) blank.
    TabelaBeneficiarioRetorno BeneficiarioSemConta240(const QStringList& retorno);
    // The CNAB 240 file header's CNPJ/CPF (19-32) in the words of the layouts that say
    // "CNPJ\CPF do arquivo inválido", a file leaving it blank being another beneficiary's.
    CampoBeneficiario DocumentoInvalidoHeader240();
    // The convênio field of such a header (41-46 or 150-156), compared with the configured one.
    CampoBeneficiario ConvenioCurtoOuLongo400(const QStringList& retorno);
    // A return line read by position; strict when the record reports a payment.
    LinhaRetorno Linha(const QStringList& retorno, int indice) const;
    // A date in a CNAB picture; no date gives as many "0" as the picture has characters.
    static QString DataTexto(TDateTime data, const QString& formato);
    // A text field of a remittance through the shared text routine (the component's
    // RemoveAcentosArqRemessa decides the accents), left-aligned, blank-filled, cut to width.
    QString Texto(const QString& valor, int largura) const;
    // A record written from a field table, with the component's accent setting.
    RegistroCnab Registro(int tamanho, const QString& nome) const;
    // The CNAB 400 trailer of the layouts that carry only the record type "9" and the
    // record's sequence, appended to `remessa`.
    void AnexarTrailerSimples400(QStringList& remessa) const;
    // The first remittance file of the component's folder that does not exist yet: `base`,
    // the counter from `primeiro` to `ultimo` (zero-filled to `digitos`; 0: as written) and
    // `extensao`,
    // joined to the folder by the platform's rule. Past the last counter the day has no free
    // name left, which the component's message says.
    QString PrimeiroNomeLivreRemessa(const QString& base, int primeiro, int ultimo, int digitos,
                                     const QString& extensao) const;
    // Refuses a CNAB 240 remittance of a bank that takes only CNAB 400 (`banco` as the
    // message names it).
    [[noreturn]] static void RecusarRemessa240(const QString& banco);
    // The payer and guarantor of a CNAB 240 segment Q as most banks send them: the address
    // is street, number and complement; the kinds are "2" for a company, else "1", and the
    // guarantor's "0" without its document.
    static febraban240::Pagador Pagador240(const TFxSacado& sacado);
    // The fine as a percentage of the document, for the layouts whose field holds only a rate:
    // a fixed amount (`MultaValorFixo`) goes as its share of the document value.
    static double PercentualMultaSobreDocumento(const TFxTitulo& titulo);
    // The detail record of a CNAB 400 return: the occurrence date (111) and the due date (147,
    // kept when it is a date), each read when filled or the line is strict; the document value,
    // IOF, rebate and discount.
    static void LerDatasEValoresDetalhe400(const LinhaRetorno& linha, TFxTitulo& titulo);
    // Segment T of a CNAB 240 return: the due date (day at 74, month at 76, the year of
    // `larguraAno` digits at `posAno`; read when the field is filled or the line is strict,
    // kept when it is a date), the document value and the collection fee.
    static void LerVencimentoEValorSegmentoT240(const LinhaRetorno& linha, TFxTitulo& titulo,
                                                int posAno, int larguraAno);
    // Segment U of a CNAB 240 return: interest, discount, rebate, IOF, amount paid, amount
    // credited, other expenses and other credits, in the positions every bank keeps.
    static void LerValoresSegmentoU240(const LinhaRetorno& linha, TFxTitulo& titulo);
    // Segment U of a CNAB 240 return: the occurrence date (read when its first
    // `digitosConferidos` digits are not zero, or the line is strict) and the credit date
    // (read when they are not zero), both "ddmmyyyy".
    static void LerDatasSegmentoU240(const LinhaRetorno& linha, TFxTitulo& titulo,
                                     int digitosConferidos);
    // Segment W of a CNAB 240 return: one reason of the title's occurrence. The reason is a
    // number: a damaged one stops the reading, nothing of the file kept.
    void LerMotivoSegmentoW240(const LinhaRetorno& linha, TFxTitulo& titulo);

    int fpDigito = 0;
    QString fpNome = QStringLiteral("Não definido");
    int fpNumero = 0;
    platform::fxutil::CalcDigito fpModulo;
    int fpTamanhoAgencia = 4;
    int fpTamanhoCarteira = 0;
    int fpTamanhoConta = 10;
    TFxBanco* fpAOwner;
    int fpTamanhoMaximoNossoNum = 10;
    int fpTamanhoNumeroDocumento = 15;
    QStringList fpOrientacoesBanco;
    QString fpCodigosMoraAceitos = QStringLiteral("12");
    QString fpCodigosGeracaoAceitos = QStringLiteral("0123456789");
    int fpNumeroCorrespondente = 0;
    int fpLayoutVersaoArquivo = 0;
    int fpLayoutVersaoLote = 0;
    int fpCasasDecimaisMoraJuros = 2;
    int fpModuloMultiplicadorInicial = 0;
    int fpModuloMultiplicadorFinal = 0;
    int fpModuloMultiplicadorAtual = 0;
    QString fpCodParametroMovimento;
    QString fpDensidadeGravacao;
    int fpQtdRegsLote = 0;
    int fpQtdRegsCobranca = 0;
    // Titles of the CNAB 240 batch and their total by collection kind, as the batch trailer
    // holds them: simple, bound (vinculada), pledged (caucionada) and discounted.
    void ContarTituloLote(const TFxTitulo& titulo);
    int fpQtdTitulosLote[4] = {};
    Currency fpVlrTitulosLote[4];
    int FDigitosSequencialArquivoRemessa = 2;
};

}  // namespace banking
