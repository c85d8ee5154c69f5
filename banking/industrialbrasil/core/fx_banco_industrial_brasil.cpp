// Industrial do Brasil layout: identity, nosso número and its digit, barcode, printed fields,
// the CNAB 400 remittance and return, occurrence and reason tables.
#include "banking/industrialbrasil/core/fx_banco_industrial_brasil.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_motivos_rejeicao400.h"
#include "banking/boleto/core/fx_sacador_notas400.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

struct Ocorrencia {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

// 19 confirms a protest order, 20 its withdrawal.
constexpr Ocorrencia kOcorrencias[] = {
    {1, toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {2, toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
    {5, toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {12, toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, "16-Instrução Rejeitadas"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirma Recebimento de Ordem de Sustação"},
    {22, toRetornoAlteracaoSeuNumero, "22-Seu número alterado"},
    {23, toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar,
     "24-Confirma recebimento de ordem de não protestar"},
    {40, toRetornoDebitoTarifas, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {96, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {97, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {98, toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {99, toRetornoDebitoMensalTarifasSustacaoProtestos,
     "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

QString Movimento(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaNaoProtestar:
            return QStringLiteral("10");
        case toRemessaSustarProtesto:
            return QStringLiteral("18");
        case toRemessaAlterarValorTitulo:
            return QStringLiteral("47");
        default:
            return QStringLiteral("01");
    }
}

QString Especie(const QString& especieDoc) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"}, {"RC", "05"},
                     {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"}};
    for (const auto& e : kEspecies) {
        if (especieDoc == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    if (especieDoc.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                       "código para \"%1\".")
                            .arg(especieDoc));
    }
    return especieDoc;
}

QString EspecieLida(int codigo) {
    switch (codigo) {
        case 1:
            return QStringLiteral("DM");
        case 2:
            return QStringLiteral("NP");
        case 3:
            return QStringLiteral("CH");
        case 4:
            return QStringLiteral("LC");
        case 5:
            return QStringLiteral("RC");
        case 8:
            return QStringLiteral("AS");
        case 12:
            return QStringLiteral("DS");
        case 31:
            return QStringLiteral("CC");
        case 99:
            return QStringLiteral("OUT");
        default:
            return QString();
    }
}

}  // namespace

TFxBancoIndustrialBrasil::TFxBancoIndustrialBrasil(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNome = QStringLiteral("BCO INDUSTRIAL");
    fpNumero = 604;
    fpDigito = 1;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

void RegistrarLayoutIndustrialBrasil() {
    RegistrarLayout(cobBancoIndustrialBrasil, [](TFxBanco* dono) {
        return std::make_unique<TFxBancoIndustrialBrasil>(dono);
    });
}

QString TFxBancoIndustrialBrasil::GetLocalPagamento() {
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

// "D", "4" and 110 are one wallet, "6" and 121 the other, on the slip, in the digit, the
// barcode and the file alike.
QString TFxBancoIndustrialBrasil::Carteira(const TFxTitulo& titulo) {
    const QString carteira = CarteiraLetraOuNumero(titulo.Carteira(), true);
    if (carteira != QLatin1String("110") && carteira != QLatin1String("121")) {
        throw EFxBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"121 ou 110\""));
    }
    return carteira;
}

QString TFxBancoIndustrialBrasil::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return DigitoAgenciaCarteiraNossoNumero(
        Cedente().Agencia() + Carteira(titulo) +
        CampoNumerico(titulo.NossoNumero(), 10, "nosso número"));
}

QString TFxBancoIndustrialBrasil::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + Carteira(titulo) + QChar('/') +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número") + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoIndustrialBrasil::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

QString TFxBancoIndustrialBrasil::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
           Carteira(titulo) +
           CampoNumerico(c.Operacao.trimmed(), 7, "operação do código de barras") +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número do código de barras") +
           CalcularDigitoVerificador(titulo);
}

void TFxBancoIndustrialBrasil::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Alfa, c.CodigoCedente, "código do beneficiário"},
                           {47, 30, Alfa, c.Nome, "nome do beneficiário"},
                           {77, 3, Fixo, "604", "banco"},
                           {80, 15, Alfa, fpNome, "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 294, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoIndustrialBrasil::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool comSacador = !avalista.CNPJCPF.trimmed().isEmpty();
    const QString inscricao = comSacador ? (avalista.TipoPessoa == pFisica ? "03" : "04")
                                         : (c.TipoInscricao() == pFisica ? "01" : "02");
    // A fixed fine goes as its amount in cents, a percentage with four decimals.
    const bool multa = titulo.PercentualMulta > 0;
    const QString tipoMulta = !multa                  ? QStringLiteral("0")
                              : titulo.MultaValorFixo ? QStringLiteral("1")
                                                      : QStringLiteral("2");
    const QString valorMulta =
        CampoEscalado(multa ? titulo.PercentualMulta : 0, titulo.MultaValorFixo ? 2 : 4, 13,
                      "multa (posições 91 a 103)");
    const int diasProtesto = titulo.DiasDeProtesto > 0 ? titulo.DiasDeProtesto
                             : titulo.DataProtesto() > 0
                                 ? static_cast<int>(titulo.DataProtesto() - titulo.Vencimento())
                                 : 0;
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, inscricao, "tipo de inscrição"},
                {4, 14, Inscricao, comSacador ? avalista.CNPJCPF : c.CNPJCPF(), "CNPJ/CPF"},
                {18, 20, Alfa, c.CodigoCedente, "código do beneficiário"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 10, Num, SomenteNumeros(titulo.NossoNumero()), "nosso número"},
                {73, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
                {74, 16, Brancos},
                {90, 1, Fixo, tipoMulta, "código da multa"},
                {91, 13, Fixo, valorMulta, "multa"},
                {104, 2, Fixo, multa ? "01" : "00", "indicador de multa"},
                {106, 2, Brancos},
                {108, 1, Fixo, Carteira(titulo) == QLatin1String("110") ? "4" : "6", "carteira"},
                {109, 2, Fixo, Movimento(titulo.OcorrenciaOriginal.Tipo), "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "604", "banco"},
                {143, 5, Zeros},
                {148, 2, Fixo, Especie(titulo.EspecieDoc), "espécie"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Fixo, diasProtesto > 0 ? "00" : "10", "primeira instrução"},
                {159, 2, Fixo, "00", "segunda instrução"},
                {161, 13, Fixo,
                 CampoEscalado(titulo.ValorMoraJuros, 2, 13, "juros de mora (posições 161 a 173)"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, sacado.TipoPessoa == pFisica ? "01" : "02", "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 30, Alfa, sacado.NomeSacado, "nome do pagador"},
                {265, 10, Brancos},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Bairro, "bairro do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador (posições 327 a 334)"},
                {335, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {350, 2, Alfa, sacado.UF, "UF do pagador"},
                {352, 30, Alfa, avalista.NomeAvalista, "sacador/avalista"},
                {382, 10, Brancos},
                {392, 2, Num, diasProtesto > 0 ? diasProtesto : 0,
                 "dias de protesto (posições 392 a 393)"},
                {394, 1, Fixo, "0", "moeda"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    const QString sacador =
        RegistroSacadorAvalista400(FxBoleto(), titulo, avalista.TipoPessoa == pFisica ? "03" : "04",
                                   static_cast<int>(remessa.size()) + 1);
    if (!sacador.isEmpty()) {
        remessa.append(sacador);
    }
    AnexarRegistrosNotas400(FxBoleto(), titulo, remessa);
}

void TFxBancoIndustrialBrasil::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

QString TFxBancoIndustrialBrasil::GerarRegistroHeader240(int) {
    RecusarRemessa240(QStringLiteral("Industrial do Brasil"));
}

QString TFxBancoIndustrialBrasil::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(QStringLiteral("Industrial do Brasil"));
}

QString TFxBancoIndustrialBrasil::GerarRegistroTrailler240(const QStringList&) {
    RecusarRemessa240(QStringLiteral("Industrial do Brasil"));
}

void TFxBancoIndustrialBrasil::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    boleto.DataArquivo = header.Data(95, 2);
    if (retorno.size() > 2) {
        const LinhaRetorno primeiro = Linha(retorno, 1);
        if (boleto.LeCedenteRetorno) {
            c.Nome = header.Aparado(47, 30);
            c.SetCNPJCPF(primeiro.Aparado(4, 14));
            c.CodigoCedente = primeiro.Aparado(18, 20);
            c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);
        }
        if (c.CodigoCedente.trimmed() != primeiro.Aparado(18, 20)) {
            throw EFxBoleto(QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do "
                                           "componente %2.")
                                .arg(primeiro.Copiar(18, 20), c.CodigoCedente));
        }
    }

    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(109, 2), 0));
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        t->SeuNumero = linha.Copiar(38, 25);
        t->SetNossoNumero(linha.Copiar(63, 10));
        t->SetCarteira(linha.Copiar(83, 3));
        t->NumeroDocumento = linha.Copiar(117, 10);
        const TFxTipoOcorrencia tipo = t->OcorrenciaOriginal.Tipo;
        if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
            tipo == toRetornoRegistroRecusado) {
            for (int pos = 378; pos <= 382; pos += 2) {
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo == QLatin1String("00")) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(tipo, motivo));
            }
        }
        t->DataOcorrencia = linha.Data(111, 2);
        t->EspecieDoc = EspecieLida(static_cast<int>(linha.Inteiro(174, 2, 0)));
        const QString carac = linha.Copiar(108, 1);
        if (carac.isEmpty() || carac[0] < QChar('0') || carac[0] > QChar('9')) {
            linha.Falhar(108, 1, QStringLiteral("característica do título não numérica"));
        }
        switch (carac.toInt()) {
            case 1:
                t->CaracTitulo = tcSimples;
                break;
            case 2:
                t->CaracTitulo = tcVinculada;
                break;
            case 3:
                t->CaracTitulo = tcCaucionada;
                break;
            case 4:
                t->CaracTitulo = tcDescontada;
                break;
            default:
                break;
        }
        if (linha.Inteiro(147, 6, 0) != 0 || linha.Estrita()) {
            const TDateTime vencimento = linha.Data(147, 2);
            if (vencimento > 0) {
                t->SetVencimento(vencimento);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        if (linha.Inteiro(386, 6, 0) != 0) {
            t->DataCredito = linha.Data(386, 2);
        }
    }
}

TFxTipoOcorrencia TFxBancoIndustrialBrasil::CodOcorrenciaToTipo(int codOcorrencia) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.codigo == codOcorrencia) {
            return o.tipo;
        }
    }
    return toTipoOcorrenciaNenhum;
}

QString TFxBancoIndustrialBrasil::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The kind an unknown code reads as.
    if (tipo == toTipoOcorrenciaNenhum) {
        return QStringLiteral("Outras ocorrências");
    }
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return QString::fromUtf8(o.texto);
        }
    }
    return QString();
}

QString TFxBancoIndustrialBrasil::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                               const QString& codMotivo) {
    return MotivoRejeicao400(tipo, codMotivo);
}

}  // namespace banking
