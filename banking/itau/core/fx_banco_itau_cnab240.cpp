// CNAB 240 remittance of the Itaú layout: segments P, Q and (with a second or third discount or
// a fine) R over the FEBRABAN table; the headers and trailers are the base ones with this
// bank's answers, the trailers counting the records and titles written.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/itau/core/fx_banco_itau.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

QString TFxBancoItau::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    fTipoOcorrenciaRemessa = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString& movimento = fTipoOcorrenciaRemessa;

    // The account digit enters as it is: one character, never cut.
    const QString digitoConta = c.ContaDigito;
    if (digitoConta.size() != 1) {
        throw EFxBoleto(
            QStringLiteral("O campo dígito da conta (segmento P, posição 37) pede 1 posição: %1")
                .arg(digitoConta));
    }
    const QString carteira = titulo.Carteira().trimmed();
    if (carteira.size() > 3) {
        throw EFxBoleto(QStringLiteral("O campo carteira excede 3 posições: %1").arg(carteira));
    }
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    const bool comJuros = titulo.ValorMoraJuros > 0;
    const bool comDesconto = titulo.ValorDesconto > Currency();
    const bool comMulta = titulo.PercentualMulta > 0;

    febraban240::Empresa e;
    febraban240::TituloP dp;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = DefineEspecieDoc(titulo);
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    dp.codigoJuros = QStringLiteral("0");
    dp.dataJuros = comJuros && titulo.DataMoraJuros > 0 ? titulo.DataMoraJuros : TDateTime(0);
    dp.juros = comJuros ? titulo.ValorMoraJuros : 0;
    dp.codigoDesconto = QStringLiteral("0");
    dp.dataDesconto = comDesconto && titulo.DataDesconto > 0 ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = comDesconto ? titulo.ValorDesconto : Currency();
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = CodigoProtestoNegativacao(titulo);
    dp.diasProtesto = DiasProtestoRemessa(titulo);
    dp.codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("0");

    ++fpQtdRegsCobranca;
    ContarTituloLote(titulo);
    using enum TipoCampoCnab;
    // Branch and account in Itaú's places, the wallet, number and digit in the nosso-número
    // field; the write-off days take two positions, the currency code none.
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, ++fpQtdRegsLote, "P", movimento},
        dp,
        {
            {18, 1, Zeros},
            {19, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
            {23, 1, Brancos},
            {24, 7, Zeros},
            {31, 5, Num, SomenteNumeros(c.Conta()), "conta"},
            {36, 1, Brancos},
            {37, 1, Fixo, digitoConta, "dígito da conta"},
            {38, 3, Fixo, carteira.rightJustified(3, QChar(' ')), "carteira"},
            {41, 8, Num, titulo.NossoNumero(), "nosso número"},
            {49, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
            {50, 8, Brancos},
            {58, 5, Zeros},
            {63, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
            {73, 5, Brancos},
            {106, 1, Zeros},
            {225, 2, Num, baixa ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0,
             "dias para baixa"},
            {227, 13, Zeros},
        });

    febraban240::Pagador pq = Pagador240(sacado);
    pq.tipoInscricao = CodigoTipoPagador(titulo);
    pq.tipoInscricaoAvalista = CodigoTipoAvalista(titulo);
    const QString q = febraban240::SegmentoQ(
        Registro(240, QStringLiteral("segmento Q")), {fpNumero, ++fpQtdRegsLote, "Q", movimento},
        pq,
        {
            {34, 30, Alfa, sacado.NomeSacado, "nome do sacado"},
            {64, 10, Brancos},
            {170, 30, Alfa, sacado.SacadoAvalista.NomeAvalista, "nome do avalista"},
            {200, 10, Brancos},
        });

    const bool comDesconto2 = titulo.ValorDesconto2 > Currency();
    const bool comDesconto3 = titulo.ValorDesconto3 > Currency();
    const bool movimentoComR = movimento == QLatin1String("01") ||
                               movimento == QLatin1String("49") || movimento == QLatin1String("31");
    if (!movimentoComR || !(comDesconto2 || comDesconto3 || comMulta)) {
        return p + QStringLiteral("\r\n") + q;
    }
    febraban240::TituloR dr;
    dr.dataDesconto2 = comDesconto2 ? titulo.DataDesconto2 : TDateTime(0);
    dr.valorDesconto2 = titulo.ValorDesconto2;
    dr.dataDesconto3 = comDesconto3 ? titulo.DataDesconto3 : TDateTime(0);
    dr.valorDesconto3 = titulo.ValorDesconto3;
    if (comMulta) {
        dr.codigoMulta = titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
        dr.dataMulta = titulo.DataMulta;
        dr.multa = titulo.PercentualMulta;
    }
    const QString r = febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                                             {fpNumero, ++fpQtdRegsLote, "R", movimento}, dr,
                                             {{90, 110, Brancos}});
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
}

QString TFxBancoItau::GerarRegistroTrailler240(const QStringList& remessa) {
    // The base trailers count the batch's records and its titles by collection kind, and set
    // the counters back to zero.
    return TFxBancoClass::GerarRegistroTrailler240(remessa);
}

TabelaBeneficiarioRetorno TFxBancoItau::BeneficiarioRetorno(const QStringList& retorno) {
    using platform::fxutil::SomenteNumeros;
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    if (retorno.isEmpty()) {
        return t;
    }
    if (retorno[0].size() == 240) {
        t.Definir({I::Agencia, 0, 54, 4, SomenteNumeros(c.Agencia())});
    } else {
        // CNAB 400: the header's agency (27-30) and account (33-37), the first detail's
        // CNPJ/CPF (a CPF at 7-17 when 2-3 read 1).
        const bool cpf = retorno.size() > 1 && retorno[1].mid(1, 2) == QLatin1String("01");
        t.Definir({I::Documento, 1, cpf ? 7 : 4, cpf ? 11 : 14, layout::Documento(c.CNPJCPF())});
        t.Definir({I::Agencia, 0, 27, 4, SomenteNumeros(c.Agencia())});
        t.Definir({I::Conta, 0, 33, 5, SomenteNumeros(c.Conta())});
        // Files of Sofisa's form, read through this table, leave them blank.
        t.SemCamposEmBranco(retorno);
    }
    t.Ausente(I::Convenio, QStringLiteral("o Itaú não tem convênio: agência e conta"));
    return t;
}

}  // namespace banking
