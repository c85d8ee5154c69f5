// C6 Bank layout: identity, nosso-número digit, the barcode's free field, printed fields, the
// CNAB 400 header, detail and message records, its return and the refusal of CNAB 240. The
// code tables are in fx_banco_c6_codigos.cpp; the detail's extension, the interest and the
// reasons are those of banking/boleto/core/fx_cobranca710.h.
#include "banking/c6/core/fx_banco_c6.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_cobranca710.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

const QString kNaoPermitido = QStringLiteral("Não permitido para o layout deste banco.");

QString Endereco(const QString& logradouro, const QString& numero, const QString& complemento) {
    return logradouro + QChar(' ') + numero + QChar(' ') + complemento;
}

}  // namespace

TFxBancoC6::TFxBancoC6(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNome = QStringLiteral("C6BANK");
    fpNumero = 336;
    fpDigito = 0;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodigosMoraAceitos = QStringLiteral("01");
}

void RegistrarLayoutC6() {
    RegistrarLayout(cobBancoC6, [](TFxBanco* dono) { return std::make_unique<TFxBancoC6>(dono); });
}

// The detail "1" is 710 characters; every other record 400.
int TFxBancoC6::TamanhoEsperadoRegistro(QStringView registro) const {
    if (FxBoleto().LayoutRemessa == c400 && registro.startsWith(QChar('1'))) {
        return 710;
    }
    return TFxBancoClass::TamanhoEsperadoRegistro(registro);
}

QString TFxBancoC6::ObterDigitoCalculado() {
    switch (fpModulo.ModuloFinal) {
        case 1:
            return QStringLiteral("P");
        case 0:
            return QStringLiteral("0");
        default:
            return QString::number(11 - fpModulo.ModuloFinal);
    }
}

// Beneficiary code (12), nosso número (10), wallet (2) and "4" when the beneficiary issues the
// slip, "3" when the bank does.
QString TFxBancoC6::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(SomenteNumeros(c.CodigoCedente), 12, "código do cedente") +
           CampoNumerico(titulo.NossoNumero(), 10, "nosso número") +
           CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
           (c.ResponEmissao == tbCliEmite ? QChar('4') : QChar('3'));
}

QString TFxBancoC6::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero();
}

QString TFxBancoC6::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    const QString codigo = SemZerosAEsquerda(SomenteNumeros(c.CodigoCedente));
    return c.Agencia() + QStringLiteral(" / ") + (codigo.isEmpty() ? QStringLiteral("0") : codigo);
}

// The base table of the species; a species it lacks goes as written only when it fills the
// field's two positions.
QString TFxBancoC6::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString codigo = TFxBancoClass::DefineEspecieDoc(titulo).trimmed();
    if (codigo.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                       "código para \"%1\".")
                            .arg(titulo.EspecieDoc));
    }
    return codigo;
}

QString TFxBancoC6::ContaComDigito() const {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Conta().trimmed() + c.ContaDigito.trimmed(), 12, "conta e dígito");
}

QString TFxBancoC6::MensagemUnida(const TFxTitulo& titulo) {
    QStringList linhas;
    for (const QString& linha : titulo.Mensagem) {
        linhas.append(linha.trimmed());
    }
    return linhas.join(QChar(' '));
}

void TFxBancoC6::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("header CNAB 400"))
            .Montar({
                {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                {12, 8, Fixo, "COBRANCA", "serviço"},
                {20, 7, Brancos},
                {27, 12, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
                {39, 8, Brancos},
                {47, 30, Alfa, c.Nome, "nome do cedente"},
                {77, 3, Fixo, "336", "banco"},
                {80, 15, Brancos},
                {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                 "data de gravação"},
                {101, 8, Brancos},
                {109, 12, Fixo,
                 c.Modalidade.trimmed() == QLatin1String("2") ? CampoZeros(12) : ContaComDigito(),
                 "conta"},
                {121, 266, Brancos},
                {387, 8, Num, numeroRemessa, "número da remessa"},
                {395, 6, Fixo, "000001", "sequencial do registro"},
            }));
}

QString TFxBancoC6::GerarRegistroHeader240(int) {
    throw EFxBoleto(kNaoPermitido);
}

void TFxBancoC6::LerRetorno240(const QStringList&) {
    throw EFxBoleto(kNaoPermitido);
}

void TFxBancoC6::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString mensagem = MensagemUnida(titulo);
    const bool multa = titulo.PercentualMulta > 0;
    const QString zeros6 = CampoZeros(6);
    const bool carteira20 = titulo.Carteira().trimmed().toInt() == 20;
    using enum TipoCampoCnab;
    remessa.append(Detalhe710(
        Registro(710, QStringLiteral("de detalhe (tipo 1)")), c, titulo,
        {
            {1, 2, Fixo, "10", "tipo de registro"},
            {3, 1, Fixo, c.TipoInscricao() == pFisica ? "1" : "2", "tipo de inscrição"},
            {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
            {18, 12, Fixo, ContaComDigito(), "conta"},
            {30, 8, Brancos},
            {38, 25, Alfa, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero,
             "uso da empresa"},
            {63, 1, Fixo, "0", "zero"},
            {64, 10, Num, titulo.NossoNumero(), "nosso número"},
            {74, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
            {75, 8, Brancos},
            {83, 3, Fixo, carteira20 ? "336" : "000", "banco da cobrança direta"},
            {86, 21, Brancos},
            {107, 2, Num, titulo.Carteira().trimmed(), "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {111, 10, Alfa,
             titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
             "número do documento"},
            {121, 6, Data6, titulo.Vencimento(), "vencimento"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 8, Brancos},
            {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
            {150, 1, Fixo, "N", "aceite"},
            {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
            {161, 13, Fixo, layout::Escalado(JurosPorDiaAbnt(titulo), 13, "juros por dia"),
             "juros por dia"},
            // Zeros without a discount, as the extension's neighbours write there.
            {174, 6, Fixo,
             titulo.ValorDesconto > Currency() ? DataDesde2000(titulo.DataDesconto, zeros6)
                                               : zeros6,
             "data do desconto"},
            {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
            {193, 6, Fixo, DataDesde2000(titulo.DataMulta, zeros6), "data da multa"},
            {199, 7, Brancos},
            {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
            {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
            {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
            {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
            {275, 40, Alfa, Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento),
             "endereço do sacado"},
            {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
            {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
            {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
            {350, 2, Alfa, sacado.UF, "UF do sacado"},
            {352, 30, Alfa, mensagem.left(30), "mensagem"},
            {382, 1, Fixo, multa ? "2" : "0", "código da multa"},
            {383, 2, Num, multa ? static_cast<std::int64_t>(MultaPercentualInteiro(titulo)) : 0,
             "percentual da multa (posições 383 a 384)"},
            {385, 1, Brancos},
            {386, 6, Fixo, DataDesde2000(titulo.DataMoraJuros, zeros6), "data dos juros"},
            {392, 2, Num, titulo.DiasDeProtesto, "dias de protesto (posições 392 a 393)"},
            {394, 1, Brancos},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }
}

// What the detail's 30 positions leave of the joined message; the title keeps its lines.
QString TFxBancoC6::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    const QString resto = MensagemUnida(titulo).mid(30);
    if (resto.trimmed().isEmpty()) {
        return {};
    }
    // Four slices of 80 characters; what exceeds 320 is left out.
    const QStringList blocos{resto.mid(0, 80), resto.mid(80, 80), resto.mid(160, 80),
                             resto.mid(240, 80)};
    return Mensagem710(Registro(400, QStringLiteral("de mensagens (tipo 2)")), titulo, blocos,
                       nRegistro + 1);
}

void TFxBancoC6::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigo = header.Aparado(39, 12);
    if (!boleto.LeCedenteRetorno &&
        CampoNumerico(c.CodigoCedente.trimmed(), 12, "código do cedente") != codigo) {
        throw EFxBoleto(
            QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                .arg(codigo, c.CodigoCedente));
    }
    if (header.Inteiro(125, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(125, 2);
    }
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(22, 5, 0));
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(47, 30);
        try {
            c.SetCNPJCPF(primeiro.Aparado(4, 14));
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigo;
        c.SetAgencia(QStringLiteral("0001"));
        c.SetConta(primeiro.Aparado(18, 11));
        c.ContaDigito = primeiro.Aparado(29, 1);
    }
    c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);

    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->SeuNumero = linha.Copiar(38, 25);
        t->SetNossoNumero(linha.Copiar(63, 10));
        t->SetCarteira(linha.Copiar(107, 2));
        t->NumeroDocumento = linha.Copiar(117, 10);
        t->OcorrenciaOriginal.Tipo =
            CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(109, 2, 0)));
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        const TFxTipoOcorrencia tipo = t->OcorrenciaOriginal.Tipo;
        if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
            tipo == toRetornoRegistroRecusado) {
            for (int pos = 378; pos <= 390; pos += 4) {
                const QString motivo = linha.Copiar(pos, 4);
                if (motivo == QLatin1String("0000")) {
                    continue;
                }
                const int numero = static_cast<int>(linha.Inteiro(pos, 4, -1));
                if (numero < 0) {
                    linha.Falhar(pos, 4, QStringLiteral("motivo não numérico"));
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(tipo, numero));
            }
        }
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        switch (linha.Inteiro(174, 2, -1)) {
            case 1:
                t->EspecieDoc = QStringLiteral("DM");
                break;
            case 2:
                t->EspecieDoc = QStringLiteral("NP");
                break;
            case 3:
                t->EspecieDoc = QStringLiteral("CH");
                break;
            case 4:
                t->EspecieDoc = QStringLiteral("LC");
                break;
            case 5:
                t->EspecieDoc = QStringLiteral("RC");
                break;
            case 8:
                t->EspecieDoc = QStringLiteral("AS");
                break;
            case 12:
                t->EspecieDoc = QStringLiteral("DS");
                break;
            case 31:
                t->EspecieDoc = QStringLiteral("CC");
                break;
            case 99:
                t->EspecieDoc = QStringLiteral("OUT");
                break;
            default:
                break;
        }
        const QString carac = linha.Copiar(108, 1);
        if (!carac[0].isDigit() || carac[0].unicode() > '9') {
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
        if (linha.Inteiro(147, 6, 0) > 0 || linha.Estrita()) {
            const TDateTime v = linha.Data(147, 2);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    }
}

}  // namespace banking
