// CNAB 240 detail of the Bradesco layout: segments P, Q and, with a second or third discount
// or a fine, R; each written from its field table (FEBRABAN positions).
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/bradesco/core/campos_bradesco.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/febraban240.h"
#include "platform/fxutil/arredondamento.h"

#include <cmath>

namespace banking {

namespace {

using enum TipoCampoCnab;
using bradesco::Documento;
using bradesco::Juntar;
using bradesco::SomenteNumeros;

// Inscription type of a guarantor by its document: 1 CPF, 2 CNPJ, 0 without a guarantor.
QString TipoInscricaoAvalista(const QString& documento) {
    // The length alone decides, so the text must already be reduced to the document's digits: 11
    // of them give "1", 14 give "2".
    if (documento.isEmpty()) {
        return QStringLiteral("0");
    }
    return documento.size() <= 11 ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace

// Returns the segments as one text, P and Q for every title and R when needed, separated by line
// breaks with none at the end. It also advances the batch counters, so a second call for the same
// title would count it again.
QString TFxBancoBradesco::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString m = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString dv = CalcularDigitoVerificador(titulo);
    ContarTituloLote(titulo);

    // Each call takes the next number of the batch, so the segments must be built in the order in
    // which they are written. In a batch with no lines yet, P, Q and R get 1, 2 and 3; a title
    // without R takes no number for it and leaves no gap.
    auto sequencial = [this] { return ++fpQtdRegsLote; };
    // A negative amount is written as zero.
    auto valorOuZeros = [](Currency v) { return v > Currency() ? v : Currency(); };
    // A rate or amount held as a double, × 100 and rounded as the other writers do.
    auto escalado = [](double v) -> std::int64_t {
        // Written as a negated comparison so that NaN, like zero and negative values, gives 0.
        if (!(v > 0)) {
            return 0;
        }
        // Infinity is refused, and so are values whose hundredfold might not fit: 9.0e15 * 100 =
        // 9.0e17 is still well inside the 64-bit range.
        if (!std::isfinite(v) || v > 9.0e15) {
            throw EFxBoleto(QStringLiteral("O campo juros ou multa tem valor inválido"));
        }
        // A rate of 2.5 becomes 250.
        return platform::fxutil::RoundDelphi(v * 100);
    };

    // One position for the code and two for the days. The default stays unless there is a protest
    // date and at least one day; a code of 1 with 5 days gives "105".
    QString protesto = QStringLiteral("300");
    if (titulo.DataProtesto() > 0 && titulo.DiasDeProtesto >= 1) {
        protesto = CodigoTipoPrazoProtesto(titulo) +
                   bradesco::Num(titulo.DiasDeProtesto, 2, "dias de protesto");
    }
    // One position for the code and three for the days after the due date. A write-off date 30
    // days after it gives "1030"; a date on or before the due date keeps "2000".
    QString baixa = QStringLiteral("2000");
    if (titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento()) {
        baixa = QChar('1') + bradesco::Num(DiasEntre(titulo.Vencimento(), titulo.DataBaixa), 3,
                                           "dias para baixa");
    }
    const QString emissao = CodigoResponsavelEmissao();

    febraban240::Empresa e;
    e.agencia = SomenteNumeros(c.Agencia());
    // The agency digit is never left empty; "0" stands in for a missing one.
    e.agenciaDigito = c.AgenciaDigito.isEmpty() ? QStringLiteral("0") : c.AgenciaDigito;
    e.conta = c.Conta();
    // Fields common to the segment travel in this structure, while the table passed beside it
    // places the ones that Bradesco arranges itself. There the number block runs without a gap:
    // wallet at 38-40, zeros at 41-45, number at 46-56 and digit at 57.
    febraban240::TituloP dp;
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.dataEmissao = titulo.DataDocumento;
    dp.codigoJuros = CodigoMoraJurosRemessa(titulo);
    dp.valorDesconto = valorOuZeros(titulo.ValorDesconto);
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    // The title's own number stands in when no SeuNumero is given, so the field can still identify
    // the title.
    dp.usoEmpresa = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    // The nosso número field holds the wallet, zeros, the number and its digit; rates are
    // rounded as the bank's other records round them.
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, sequencial(), "P", m}, dp,
        {
            {36, 1, Num, c.ContaDigito, "dígito da conta"},
            {38, 3, Num, titulo.Carteira(), "carteira"},
            {41, 5, Zeros},
            {46, 11, Num, titulo.NossoNumero(), "nosso número"},
            {57, 1, Alfa, dv, "dígito do nosso número"},
            {58, 1, Num, CodigoCaracteristicaTitulo(titulo), "carteira de cobrança"},
            {61, 1, Num, emissao, "emissão do boleto"},
            {62, 1, Num, emissao, "distribuição do boleto"},
            {106, 1, Zeros},
            {107, 2, Alfa, DefineEspecieDoc(titulo), "espécie do título"},
            {109, 1, Alfa, CodigoAceite(titulo), "aceite"},
            {119, 8, Num, DataMoraJurosRemessa(titulo, QStringLiteral("ddmmyyyy")),
             "data dos juros de mora"},
            {127, 15, Num, escalado(titulo.ValorMoraJuros), "juros de mora"},
            {142, 1, Num, CodigoDescontoRemessa(titulo), "código do desconto"},
            {143, 8, Num, DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")),
             "data do desconto"},
            {221, 3, Num, protesto, "protesto"},
            {224, 4, Num, baixa, "baixa/devolução"},
        });

    // The guarantor goes as FEBRABAN holds it: inscription type 1 (CPF) or 2 (CNPJ) and the
    // document's digits right-aligned; 0 and zeros without one.
    const QString docAvalista = Documento(avalista.CNPJCPF);
    febraban240::Pagador pq;
    // Any kind of person other than pJuridica is declared as type 1.
    pq.tipoInscricao = sacado.TipoPessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
    pq.documento = sacado.CNPJCPF;
    pq.nome = sacado.NomeSacado;
    // The district is part of the address line and is also sent in its own field below.
    pq.endereco = Juntar({sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro});
    pq.bairro = sacado.Bairro;
    pq.cep = sacado.CEP;
    pq.cidade = sacado.Cidade;
    pq.uf = sacado.UF;
    // Type and document come from the same cleaned text, so they cannot disagree; an empty
    // document gives type "0".
    pq.tipoInscricaoAvalista = TipoInscricaoAvalista(docAvalista);
    pq.documentoAvalista = docAvalista;
    pq.nomeAvalista = avalista.NomeAvalista;
    const QString q = febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                             {fpNumero, sequencial(), "Q", m}, pq);

    QString resultado = p + QStringLiteral("\r\n") + q;
    // Any one of the three reasons is enough for segment R, so it may be written for a fine alone,
    // with both discounts empty.
    if (titulo.TipoDesconto2 != tdNaoConcederDesconto ||
        titulo.TipoDesconto3 != tdNaoConcederDesconto || titulo.PercentualMulta > 0) {
        auto comDesconto = [](TFxTipoDesconto tipo) { return tipo != tdNaoConcederDesconto; };
        // The discount type governs its date and amount: values left in the title for a discount
        // that is not granted are written as zeros.
        auto dataDesconto = [&](TFxTipoDesconto tipo, TDateTime data) {
            return comDesconto(tipo) && data > 0 ? data : TDateTime(0);
        };
        auto valorDesconto = [&](TFxTipoDesconto tipo, Currency valor) {
            return comDesconto(tipo) ? valorOuZeros(valor) : Currency();
        };
        // A fixed fine goes as code 1 with its amount, a percentage as code 2 with the rate.
        const QString codigoMulta = titulo.PercentualMulta <= 0 ? QStringLiteral("0")
                                    : titulo.MultaValorFixo     ? QStringLiteral("1")
                                                                : QStringLiteral("2");
        // The discount codes are filled in even for a discount that is not granted, since the
        // segment has a place for both.
        febraban240::TituloR dr;
        dr.codigoDesconto2 = TipoDescontoToString(titulo.TipoDesconto2);
        dr.dataDesconto2 = dataDesconto(titulo.TipoDesconto2, titulo.DataDesconto2);
        dr.valorDesconto2 = valorDesconto(titulo.TipoDesconto2, titulo.ValorDesconto2);
        dr.codigoDesconto3 = TipoDescontoToString(titulo.TipoDesconto3);
        dr.dataDesconto3 = dataDesconto(titulo.TipoDesconto3, titulo.DataDesconto3);
        dr.valorDesconto3 = valorDesconto(titulo.TipoDesconto3, titulo.ValorDesconto3);
        dr.codigoMulta = codigoMulta;
        // The fine at position 75 comes from PercentualMulta for both codes, as the member holds
        // either an amount or a rate: 20.00 is written as 2000 under code 1, and 2 percent as 200
        // under code 2.
        const QString r = febraban240::SegmentoR(
            Registro(240, QStringLiteral("segmento R")), {fpNumero, sequencial(), "R", m}, dr,
            {
                {67, 8, Num, DataMultaRemessa(titulo, QStringLiteral("ddmmyyyy")), "data da multa"},
                {75, 15, Num, escalado(titulo.PercentualMulta), "multa"},
                {90, 38, Brancos},
                {128, 8, Zeros},
                {136, 64, Brancos},
                {200, 16, Zeros},
                {231, 1, Fixo, "3", "aviso de débito automático"},
            });
        resultado += QStringLiteral("\r\n") + r;
    }
    return resultado;
}

}  // namespace banking
