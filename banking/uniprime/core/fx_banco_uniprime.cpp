// Uniprime layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance, the CNAB 400 and 240 returns and the refusal of a CNAB 240 remittance.
#include "banking/uniprime/core/fx_banco_uniprime.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A number read from the file that must be one: a damaged code stops the reading.
int CodigoEstrito(const LinhaRetorno& linha, int pos, int len, const char* campo) {
    const QString texto = linha.Copiar(pos, len);
    if (texto.trimmed().isEmpty()) {
        return 0;
    }
    const int codigo = CodigoNumerico(texto, -1);
    if (codigo < 0) {
        linha.Falhar(pos, len, QString::fromUtf8(campo));
    }
    return codigo;
}

QString NumeroPreenchido(const QString& texto, int largura, const char* campo) {
    bool ok = false;
    const qint64 n = SomenteNumeros(texto).toLongLong(&ok);
    return CampoNumerico(ok ? n : 0, largura, campo);
}

}  // namespace

TFxBancoUniprime::TFxBancoUniprime(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNumero = 99;
    fpDigito = 10;
    fpNome = QStringLiteral("Uniprime");
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

void RegistrarLayoutUniprime() {
    RegistrarLayout(cobUniprime,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoUniprime>(dono); });
}

QString TFxBancoUniprime::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    fpModulo.CalculoPadrao();
    fpModulo.MultFim = 7;
    fpModulo.Docto = CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
                     CampoNumerico(titulo.NossoNumero(), 11, "nosso número");
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    if (r == 1) {
        return QStringLiteral("P");
    }
    return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TFxBancoUniprime::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoUniprime::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoUniprime::MontarCodigoBarras(const TFxTitulo& titulo) {
    const QString texto = QStringLiteral("0999") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          CampoNumerico(SomenteNumeros(Cedente().Agencia()), 4, "agência") +
                          CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
                          CampoNumerico(titulo.NossoNumero(), 11, "nosso número") +
                          CampoNumerico(SomenteNumeros(Cedente().Conta()).right(7), 7, "conta") +
                          QChar('0');
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

TFxNossoNumeroRemessa TFxBancoUniprime::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    const bool zero = digitos.isEmpty() || SemZerosAEsquerda(digitos).isEmpty();
    if (Cedente().ResponEmissao == tbBancoEmite && zero) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    // Without a number the record would be short: the office must number its titles.
    if (digitos.isEmpty()) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número (posições 71 a 81) precisa ser "
                           "informado quando o banco não emite o boleto."));
    }
    return {CampoNumerico(digitos, 11, "nosso número"), CalcularDigitoVerificador(titulo)};
}

QString TFxBancoUniprime::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        return QStringLiteral("06") +
               CampoNumerico(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                             "dias de protesto");
    }
    if (TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo) == QLatin1String("31")) {
        return QStringLiteral("9999");
    }
    return CampoNumerico(titulo.Instrucao1.trimmed(), 2, "instrução 1") +
           CampoNumerico(titulo.Instrucao2.trimmed(), 2, "instrução 2");
}

QString TFxBancoUniprime::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},    {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"}};
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    // A kind outside the table would be cut ("DMI" as "DM"): refused.
    if (especie.size() > 2) {
        throw EFxBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
    }
    return especie;
}

void TFxBancoUniprime::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Fixo, "099", "banco"},
                           {80, 15, Alfa, QStringLiteral("UNIPRIME"), "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 8, Brancos},
                           {109, 2, Fixo, "MX", "identificação do sistema"},
                           {111, 7, Num, numeroRemessa, "número da remessa"},
                           {118, 277, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoUniprime::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    const QString carteira = NumeroPreenchido(titulo.Carteira().trimmed(), 3, "carteira");
    const QString agencia = NumeroPreenchido(c.Agencia(), 5, "agência");
    const QString conta = NumeroPreenchido(c.Conta(), 7, "conta");
    // The fine field holds a rate: a fixed amount goes as its share of the document.
    const bool multa = titulo.PercentualMulta > 0;
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);
    const QString primeiraMensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem[0];

    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Brancos},
                {21, 1, Fixo, "0", "zero"},
                {22, 3, Fixo, carteira, "carteira"},
                {25, 5, Fixo, agencia, "agência"},
                {30, 7, Fixo, conta, "conta"},
                {37, 1, Alfa, c.ContaDigito, "dígito da conta"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 3, Fixo, "000", "banco do débito"},
                {66, 1, Fixo, multa ? "2" : "0", "código da multa"},
                {67, 4, Fixo,
                 layout::Escalado(multa ? PercentualMultaSobreDocumento(titulo) : 0, 4,
                                  "percentual de multa"),
                 "percentual de multa"},
                {71, 11, Fixo, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito, "dígito do nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
                {93, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1", "emissão do boleto"},
                {94, 12, Brancos},
                {106, 1, Fixo, "2", "endereçamento do aviso"},
                {107, 2, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Zeros},
                {148, 2, Alfa, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Bairro +
                     QChar(' ') + sacado.Cidade + QChar(' ') + sacado.UF,
                 "endereço do sacado"},
                {315, 12, Brancos},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 60, Alfa, primeiraMensagem, "primeira mensagem"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    if (titulo.Mensagem.size() > 1) {
        auto mensagem = [&](int i) { return titulo.Mensagem.value(i); };
        remessa.append(
            Registro(400, QStringLiteral("de mensagens (tipo 2)"))
                .Montar({
                    {1, 1, Fixo, "2", "tipo de registro"},
                    {2, 80, Alfa, mensagem(1), "mensagem 2"},
                    {82, 80, Alfa, mensagem(2), "mensagem 3"},
                    {162, 80, Alfa, mensagem(3), "mensagem 4"},
                    {242, 80, Alfa, mensagem(4), "mensagem 5"},
                    {322, 45, Brancos},
                    {367, 3, Fixo, carteira, "carteira"},
                    {370, 5, Fixo, agencia, "agência"},
                    {375, 7, Fixo, conta, "conta"},
                    {382, 1, Alfa, c.ContaDigito, "dígito da conta"},
                    {383, 11, Fixo, nn.NossoNumero, "nosso número"},
                    {394, 1, Fixo, nn.Digito, "dígito do nosso número"},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

void TFxBancoUniprime::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoUniprime::Recusar240() const {
    RecusarRemessa240(QStringLiteral("Uniprime"));
}

QString TFxBancoUniprime::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoUniprime::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoUniprime::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

void TFxBancoUniprime::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // A file of a single line has no second line: it reads as blanks.
    const LinhaRetorno primeiro = Linha(retorno, 1);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigoEmpresa = header.Aparado(27, 20);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = primeiro.Aparado(26, fpTamanhoAgencia);
    const QString conta = primeiro.Aparado(30, fpTamanhoConta);
    const QString contaDigito = primeiro.Copiar(37, 1);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 11;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);

    ValidarDadosRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno &&
        codigoEmpresa != CampoNumerico(SomenteNumeros(c.CodigoCedente), 20, "código do cedente")) {
        throw EFxBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    }
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    if (header.Inteiro(380, 6, 0) > 0) {
        boleto.DataCreditoLanc = header.Data(380, 2);
    }
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
    }

    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        const int ocorrencia = CodigoEstrito(linha, 109, 2, "código de ocorrência não numérico");
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        if (ocorrencia == 19) {
            const QString codigo = linha.Copiar(295, 1);
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(codigo == QLatin1String("A")
                                                         ? QStringLiteral("A - Aceito")
                                                         : QStringLiteral("D - Desprezado"));
        } else {
            static const int kComMotivo[] = {2, 6, 9, 10, 15, 17};
            const bool sempre = std::find(std::begin(kComMotivo), std::end(kComMotivo),
                                          ocorrencia) != std::end(kComMotivo);
            for (int k = 0; k < 5; ++k) {
                const int motivo = CodigoEstrito(linha, 319 + 2 * k, 2, "motivo não numérico");
                if (k == 0 && !sempre && motivo == 0) {
                    t->MotivoRejeicaoComando.append(QStringLiteral("00"));
                    t->DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                } else if (k == 0 || motivo != 0) {
                    t->MotivoRejeicaoComando.append(CodigoDoisDigitos(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
        }
        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->SetCarteira(linha.Copiar(22, 3));
        t->SetNossoNumero(linha.Copiar(71, 11));
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    }
}

void TFxBancoUniprime::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString documento = layout::Documento(header.Copiar(19, 14));
    if (!boleto.LeCedenteRetorno && documento != layout::Documento(c.CNPJCPF())) {
        throw EFxBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    }
    boleto.DataArquivo = header.Data(144, 146, 148, 4);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(73, 30);
        c.SetCNPJCPF(documento);
        c.Convenio = header.Aparado(33, 20);
        c.SetTipoInscricao(header.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
    }

    boleto.ListadeBoletos.Clear();
    TFxTitulo* t = nullptr;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(8, 1) != QLatin1String("3")) {
            continue;
        }
        if (linha.Copiar(14, 1) == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            t->OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0)));
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->SeuNumero = linha.Copiar(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 15);
            t->SetCarteira(linha.Copiar(58, 1));
            LerVencimentoEValorSegmentoT240(linha, *t, 78, 4);
            t->SetNossoNumero(linha.Copiar(38, 11));
            for (int k = 0; k < 5; ++k) {
                const QString motivo = linha.Copiar(214 + 2 * k, 2);
                if (motivo.trimmed().isEmpty()) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                    t->OcorrenciaOriginal.Tipo, CodigoNumerico(motivo, 0)));
            }
            continue;
        }
        if (t == nullptr) {
            continue;
        }
        // Any other segment after a "T" completes it; a later one overwrites an earlier one.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(78, 15, 0) != 0);
        t->ValorMoraJuros = linha.Valor(18, 15).ToDouble();
        t->ValorDesconto = linha.Valor(33, 15);
        t->ValorAbatimento = linha.Valor(48, 15);
        t->ValorIOF = linha.Valor(63, 15);
        t->ValorRecebido = linha.Valor(78, 15);
        t->ValorPago = t->ValorRecebido;
        t->ValorOutrasDespesas = linha.Valor(108, 15);
        t->ValorOutrosCreditos = linha.Valor(123, 15);
        LerDatasSegmentoU240(linha, *t, 8);
    }
}

}  // namespace banking
