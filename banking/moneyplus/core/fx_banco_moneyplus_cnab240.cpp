// MoneyPlus CNAB 240: segments P, Q and R of each title on the FEBRABAN tables, in the generic
// file and batch headers and trailers; each title is counted for the batch trailer.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/moneyplus/core/fx_banco_moneyplus.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// Returns the three segments as one text joined by CR LF, with none at the end. It also changes
// the batch state: the record counter goes up by 3 and the title is counted once.
QString TFxBancoBradescoMoneyPlus::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // Done early, so an issue option without a FEBRABAN code raises before the record counter
    // changes.
    const QString emissao = EmissaoEntregaFebrabanOuErro(c.ResponEmissao);

    febraban240::Empresa e;
    e.banco = fpNumero;
    e.agencia = AgenciaNumerica(5);
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito);
    e.conta = ContaNumerica(12);
    e.contaDigito = DigitoOuZero(c.ContaDigito);

    febraban240::TituloP p;
    // Makes the 20 characters of the field: wallet 3, zeros 5, number 11 and digit 1. Wallet 09
    // and number 123 give 009 00000 00000000123 and the digit, which may be "P", so the whole is
    // text and not a number.
    p.nossoNumero = CarteiraNumerica(titulo, 3) + QStringLiteral("00000") +
                    CampoNumerico(titulo.NossoNumero(), 11, "nosso número") +
                    CalcularDigitoVerificador(titulo);
    p.carteira = CodigoCaracteristicaTitulo(titulo);
    // One two-character code feeds two fields: the first character is the issue, the second the
    // distribution.
    p.emissao = emissao.left(1);
    p.distribuicao = emissao.mid(1, 1);
    p.numeroDocumento = titulo.NumeroDocumento;
    p.vencimento = titulo.Vencimento();
    p.valor = titulo.ValorDocumento();
    p.especie = DefineEspecieDoc(titulo);
    p.aceite = titulo.Aceite == atSim;
    p.dataEmissao = titulo.DataDocumento;
    p.codigoJuros = CodigoMoraJurosRemessa(titulo);
    p.juros = titulo.ValorMoraJuros > 0 ? titulo.ValorMoraJuros : 0;
    p.codigoDesconto = CodigoDescontoRemessa(titulo);
    p.valorDesconto = titulo.ValorDesconto > Currency() ? titulo.ValorDesconto : Currency();
    p.valorIOF = titulo.ValorIOF;
    p.valorAbatimento = titulo.ValorAbatimento;
    // Without a SeuNumero the document number takes its place, so the company still has a
    // reference.
    p.usoEmpresa = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    // Needs both a protest date and at least one day; otherwise code "3" goes with 0 days, so code
    // and days agree.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DiasDeProtesto >= 1;
    p.codigoProtesto = protesto ? CodigoTipoPrazoProtesto(titulo) : QStringLiteral("3");
    p.diasProtesto = protesto ? titulo.DiasDeProtesto : 0;
    // A write-off date on or before the due date counts as none and gives "2" with 0 days. Due on
    // 10 April and written off on 25 April gives "1" with 15 days.
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    p.codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("2");
    p.diasBaixa = baixa ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0;

    // The payer only: the bank's segment Q carries no guarantor.
    febraban240::Pagador pagador = Pagador240(titulo.Sacado);
    pagador.tipoInscricaoAvalista = QStringLiteral("0");
    pagador.documentoAvalista.clear();
    pagador.nomeAvalista.clear();

    febraban240::TituloR r;
    r.codigoMulta = CodigoMultaRemessa(titulo);
    // Sent as the title holds it, amount or percentage, since the code on the line above says
    // which; CNAB 400 converts it instead.
    r.multa = titulo.PercentualMulta > 0 ? titulo.PercentualMulta : 0;

    using enum TipoCampoCnab;
    // The counter is raised before use: from 0, the segments take 1, 2 and 3, and the next title
    // starts at 4. The same `s` is then altered for Q and R, so each segment must be built before
    // the next change.
    febraban240::Segmento s{fpNumero, ++fpQtdRegsLote, "P", movimento};
    const QString segP = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, s, p,
        {
            {106, 1, Fixo, "0", "dígito da agência cobradora"},
            {119, 8, Fixo, DataMoraJurosRemessa(titulo, QStringLiteral("ddmmyyyy")),
             "data de juros"},
            {143, 8, Fixo, DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")),
             "data do desconto"},
        });
    s.sequencial = ++fpQtdRegsLote;
    s.segmento = "Q";
    const QString segQ =
        febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")), s, pagador);
    s.sequencial = ++fpQtdRegsLote;
    s.segmento = "R";
    const QString segR = febraban240::SegmentoR(
        Registro(240, QStringLiteral("segmento R")), s, r,
        {
            {67, 8, Fixo, DataMultaRemessa(titulo, QStringLiteral("ddmmyyyy")), "data da multa"},
            {231, 1, Fixo, "3", "aviso de débito automático"},
        });
    // Comes after the three segments, so a title that raises while they are built does not enter
    // the trailer's count and total.
    ContarTituloLote(titulo);
    return segP + QStringLiteral("\r\n") + segQ + QStringLiteral("\r\n") + segR;
}

}  // namespace banking
