// CNAB 240 detail of the Bradesco layout: segments P, Q and, with a second or third discount
// or a fine, R; each written from its field table (FEBRABAN positions).
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/bradesco/core/campos_bradesco.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/cnab/core/campos_cnab.h"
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
    if (documento.isEmpty()) {
        return QStringLiteral("0");
    }
    return documento.size() <= 11 ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace

QString TFxBancoBradesco::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString m = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString dv = CalcularDigitoVerificador(titulo);
    const QString banco = bradesco::Num(fpNumero, 3, "número do banco");
    ContarTituloLote(titulo);

    auto sequencial = [this] { return ++fpQtdRegsLote; };
    auto valorOuZeros = [](Currency v) { return v > Currency() ? v : Currency(); };
    // A rate or amount held as a double, × 100 and rounded as the other writers do.
    auto escalado = [](double v) -> std::int64_t {
        if (!(v > 0)) {
            return 0;
        }
        if (!std::isfinite(v) || v > 9.0e15) {
            throw EFxBoleto(QStringLiteral("O campo juros ou multa tem valor inválido"));
        }
        return platform::fxutil::RoundDelphi(v * 100);
    };

    QString protesto = QStringLiteral("300");
    if (titulo.DataProtesto() > 0 && titulo.DiasDeProtesto >= 1) {
        protesto = CodigoTipoPrazoProtesto(titulo) +
                   bradesco::Num(titulo.DiasDeProtesto, 2, "dias de protesto");
    }
    QString baixa = QStringLiteral("2000");
    if (titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento()) {
        baixa = QChar('1') + bradesco::Num(DiasEntre(titulo.Vencimento(), titulo.DataBaixa), 3,
                                           "dias para baixa");
    }
    const QString emissao = CodigoResponsavelEmissao();

    const RegistroCnab segmento = Registro(240, QStringLiteral("segmento P"));
    const QString p = segmento.Montar({
        {1, 3, Fixo, banco, "banco"},
        {4, 4, Fixo, "0001", "lote"},
        {8, 1, Fixo, "3", "tipo de registro"},
        {9, 5, Num, sequencial(), "sequencial do registro no lote"},
        {14, 1, Fixo, "P", "segmento"},
        {15, 1, Brancos},
        {16, 2, Num, m, "código de movimento"},
        {18, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
        {23, 1, Alfa, c.AgenciaDigito.isEmpty() ? QStringLiteral("0") : c.AgenciaDigito,
         "dígito da agência"},
        {24, 12, Num, c.Conta(), "conta"},
        {36, 1, Num, c.ContaDigito, "dígito da conta"},
        {37, 1, Brancos},
        {38, 3, Num, titulo.Carteira(), "carteira"},
        {41, 5, Zeros},
        {46, 11, Num, titulo.NossoNumero(), "nosso número"},
        {57, 1, Alfa, dv, "dígito do nosso número"},
        {58, 1, Num, CodigoCaracteristicaTitulo(titulo), "carteira de cobrança"},
        {59, 1, Fixo, "1", "forma de cadastramento"},
        {60, 1, Fixo, "1", "tipo de documento"},
        {61, 1, Num, emissao, "emissão do boleto"},
        {62, 1, Num, emissao, "distribuição do boleto"},
        {63, 15, Alfa, titulo.NumeroDocumento, "número do documento"},
        {78, 8, Data8, titulo.Vencimento(), "vencimento"},
        {86, 15, Valor, titulo.ValorDocumento(), "valor do documento"},
        {101, 5, Zeros},
        {106, 1, Zeros},
        {107, 2, Alfa, DefineEspecieDoc(titulo), "espécie do título"},
        {109, 1, Alfa, CodigoAceite(titulo), "aceite"},
        {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
        {118, 1, Num, CodigoMoraJurosRemessa(titulo), "código dos juros de mora"},
        {119, 8, Num, DataMoraJurosRemessa(titulo, QStringLiteral("ddmmyyyy")),
         "data dos juros de mora"},
        {127, 15, Num, escalado(titulo.ValorMoraJuros), "juros de mora"},
        {142, 1, Num, CodigoDescontoRemessa(titulo), "código do desconto"},
        {143, 8, Num, DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")), "data do desconto"},
        {151, 15, Valor, valorOuZeros(titulo.ValorDesconto), "valor do desconto"},
        {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
        {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {196, 25, Alfa, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero,
         "uso da empresa"},
        {221, 3, Num, protesto, "protesto"},
        {224, 4, Num, baixa, "baixa/devolução"},
        {228, 2, Fixo, "09", "moeda"},
        {230, 10, Zeros},
        {240, 1, Brancos},
    });

    // The guarantor goes as FEBRABAN holds it: inscription type 1 (CPF) or 2 (CNPJ) and the
    // document's digits right-aligned; 0 and zeros without one.
    const QString docAvalista = Documento(avalista.CNPJCPF);
    const QString q =
        Registro(240, QStringLiteral("segmento Q"))
            .Montar({
                {1, 3, Fixo, banco, "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "3", "tipo de registro"},
                {9, 5, Num, sequencial(), "sequencial do registro no lote"},
                {14, 1, Fixo, "Q", "segmento"},
                {15, 1, Brancos},
                {16, 2, Num, m, "código de movimento"},
                {18, 1, Fixo, sacado.TipoPessoa == pJuridica ? "2" : "1",
                 "tipo de inscrição do pagador"},
                {19, 15, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do pagador"},
                {34, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {74, 40, Alfa,
                 Juntar({sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro}),
                 "endereço do pagador"},
                {114, 15, Alfa, sacado.Bairro, "bairro do pagador"},
                {129, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {137, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {152, 2, Alfa, sacado.UF, "UF do pagador"},
                {154, 1, Fixo, TipoInscricaoAvalista(docAvalista),
                 "tipo de inscrição do sacador avalista"},
                {155, 15, Inscricao, docAvalista, "CNPJ/CPF do sacador avalista"},
                {170, 40, Alfa, avalista.NomeAvalista, "nome do sacador avalista"},
                {210, 3, Zeros},
                {213, 28, Brancos},
            });

    QString resultado = p + QStringLiteral("\r\n") + q;
    if (titulo.TipoDesconto2 != tdNaoConcederDesconto ||
        titulo.TipoDesconto3 != tdNaoConcederDesconto || titulo.PercentualMulta > 0) {
        auto comDesconto = [](TFxTipoDesconto tipo) { return tipo != tdNaoConcederDesconto; };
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
        const QString r =
            Registro(240, QStringLiteral("segmento R"))
                .Montar({
                    {1, 3, Fixo, banco, "banco"},
                    {4, 4, Fixo, "0001", "lote"},
                    {8, 1, Fixo, "3", "tipo de registro"},
                    {9, 5, Num, sequencial(), "sequencial do registro no lote"},
                    {14, 1, Fixo, "R", "segmento"},
                    {15, 1, Brancos},
                    {16, 2, Num, m, "código de movimento"},
                    {18, 1, Num, TipoDescontoToString(titulo.TipoDesconto2),
                     "código do segundo desconto"},
                    {19, 8, Data8, dataDesconto(titulo.TipoDesconto2, titulo.DataDesconto2),
                     "data do segundo desconto"},
                    {27, 15, Valor, valorDesconto(titulo.TipoDesconto2, titulo.ValorDesconto2),
                     "valor do segundo desconto"},
                    {42, 1, Num, TipoDescontoToString(titulo.TipoDesconto3),
                     "código do terceiro desconto"},
                    {43, 8, Data8, dataDesconto(titulo.TipoDesconto3, titulo.DataDesconto3),
                     "data do terceiro desconto"},
                    {51, 15, Valor, valorDesconto(titulo.TipoDesconto3, titulo.ValorDesconto3),
                     "valor do terceiro desconto"},
                    {66, 1, Fixo, codigoMulta, "código da multa"},
                    {67, 8, Num, DataMultaRemessa(titulo, QStringLiteral("ddmmyyyy")),
                     "data da multa"},
                    {75, 15, Num, escalado(titulo.PercentualMulta), "multa"},
                    {90, 38, Brancos},
                    {128, 8, Zeros},
                    {136, 64, Brancos},
                    {200, 16, Zeros},
                    {216, 1, Brancos},
                    {217, 12, Zeros},
                    {229, 2, Brancos},
                    {231, 1, Fixo, "3", "aviso de débito automático"},
                    {232, 9, Brancos},
                });
        resultado += QStringLiteral("\r\n") + r;
    }
    return resultado;
}

}  // namespace banking
