// CNAB 240 remittance and return of the Sicoob layout: file and batch headers, segments P, Q,
// R and S of every title, the trailers counting records, titles and their total, and the
// reading of segments T, U and W.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sicoob/core/fx_banco_sicoob.h"
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

QString DigitoOuZero(const QString& digito) {
    const QString d = digito.trimmed();
    return d.isEmpty() ? QStringLiteral("0") : d.left(1);
}

QString Especie240(const QString& especie) {
    struct Linha {
        const char* sigla;
        int codigo;
    };
    static const Linha kEspecies[] = {
        {"CH", 1},  {"DM", 2},  {"DMI", 3},  {"DS", 4},   {"DSI", 5}, {"DR", 6},   {"LC", 7},
        {"NCC", 8}, {"NCE", 9}, {"NCI", 10}, {"NCR", 11}, {"NP", 12}, {"NPR", 13}, {"TM", 14},
        {"TS", 15}, {"NS", 16}, {"RC", 17},  {"FAT", 18}, {"ND", 19}, {"AP", 20},  {"ME", 21},
        {"PC", 22}, {"NF", 23}, {"DD", 24},  {"BDP", 32}};
    for (const Linha& l : kEspecies) {
        if (especie == QLatin1String(l.sigla)) {
            return CodigoDoisDigitos(l.codigo);
        }
    }
    return QStringLiteral("99");
}

QString Emissor(TFxResponEmissao emissao) {
    switch (emissao) {
        case tbCliEmite:
            return QStringLiteral("2");
        case tbBancoEmite:
            return QStringLiteral("1");
        case tbBancoReemite:
            return QStringLiteral("3");
        case tbBancoNaoReemite:
            return QStringLiteral("4");
        default:
            throw EFxBoleto(QStringLiteral(
                "O campo identificação da emissão do boleto (segmento P, posição 61) não tem "
                "código para o banco pré-emitir o boleto."));
    }
}

QString TipoAvalista(const TFxSacadoAvalista& a) {
    if (a.CNPJCPF.isEmpty()) {
        return QStringLiteral("0");
    }
    switch (a.TipoPessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        case pOutras:
            return QStringLiteral("9");
        default:
            return QStringLiteral(" ");
    }
}

}  // namespace

QString TFxBancoSicoob::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    const QDateTime agora = boleto.Agora();
    const QString tipo = c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    const QString documento = Documento(c.CNPJCPF());
    const int versao =
        fpLayoutVersaoArquivo == 810 || fpLayoutVersaoArquivo == -81 ? 81 : fpLayoutVersaoArquivo;
    using enum TipoCampoCnab;
    const QString arquivo =
        Registro(240, QStringLiteral("header de arquivo CNAB 240"))
            .Montar({
                {1, 3, Num, fpNumero, "número do banco"},
                {4, 4, Fixo, "0000", "lote"},
                {8, 1, Fixo, "0", "tipo de registro"},
                {9, 9, Brancos},
                {18, 1, Fixo, tipo, "tipo de inscrição"},
                {19, 14, Inscricao, documento, "CNPJ/CPF do cedente"},
                {33, 20, Alfa, c.Convenio, "convênio"},
                {53, 1, Zeros},
                {54, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                {58, 1, Num, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                {59, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {71, 1, Num, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                {72, 1, Num, DigitoOuZero(c.DigitoVerificadorAgenciaConta),
                 "dígito da agência e conta"},
                {73, 30, Alfa, c.Nome, "nome do cedente"},
                {103, 30, Alfa, QStringLiteral("SICOOB"), "nome do banco"},
                {133, 10, Brancos},
                {143, 1, Fixo, "1", "código remessa"},
                {144, 8, Fixo, agora.toString(QStringLiteral("ddMMyyyy")), "data de geração"},
                {152, 6, Fixo, agora.toString(QStringLiteral("HHmmss")), "hora de geração"},
                {158, 6, Num, numeroRemessa, "número da remessa"},
                {164, 3, Num, versao, "versão do leiaute do arquivo"},
                {167, 5, Zeros},
                {172, 69, Brancos},
            });
    const QString lote =
        Registro(240, QStringLiteral("header de lote CNAB 240"))
            .Montar({
                {1, 3, Num, fpNumero, "número do banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "1", "tipo de registro"},
                {9, 1, Fixo, "R", "operação"},
                {10, 2, Fixo, "01", "serviço"},
                {12, 2, Brancos},
                {14, 3, Num, fpLayoutVersaoLote, "versão do leiaute do lote"},
                {17, 1, Brancos},
                {18, 1, Fixo, tipo, "tipo de inscrição"},
                {19, 15, Inscricao, documento, "CNPJ/CPF do cedente"},
                {34, 20, Brancos},
                {54, 1, Zeros},
                {55, 4, Num, SomenteNumeros(c.Agencia()), "agência"},
                {59, 1, Num, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                {60, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {72, 1, Num, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                {73, 1, Brancos},
                {74, 30, Alfa, c.Nome, "nome do cedente"},
                {104, 80, Brancos},
                {184, 8, Num, numeroRemessa, "número da remessa"},
                {192, 8, Fixo, agora.toString(QStringLiteral("ddMMyyyy")), "data de gravação"},
                {200, 8, Zeros},
                {208, 33, Brancos},
            });
    return arquivo + QStringLiteral("\r\n") + lote;
}

QString TFxBancoSicoob::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;

    // 1. Nosso número and digit (zeros when the bank numbers the title).
    const QString numero = titulo.NossoNumero();
    const bool semNumero = SemZerosAEsquerda(numero.trimmed()).isEmpty();
    const QString nossoNumero =
        semNumero ? numero.trimmed() : MontarCampoNossoNumero(titulo).remove(QChar('-'));
    // 2-3. Payer kind and interest code, derived here; the title keeps its own.
    const bool pagadorFisico = Documento(sacado.CNPJCPF).size() < 12;
    QString mora = titulo.CodigoMora();
    if (!(titulo.ValorMoraJuros > 0)) {
        mora = QStringLiteral("0");
    } else if (mora.isEmpty()) {
        mora = titulo.CodigoMoraJuros == cjValorDia     ? QStringLiteral("1")
               : titulo.CodigoMoraJuros == cjTaxaMensal ? QStringLiteral("2")
                                                        : QStringLiteral("0");
    }
    // 4. Protest: a title the user asked not to protest goes with "3" and no days.
    QString protesto;
    int dias = titulo.DiasDeProtesto;
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            protesto = QStringLiteral("1");
            break;
        case cnProtestarUteis:
            protesto = QStringLiteral("2");
            break;
        case cnNegativar:
            protesto = QStringLiteral("8");
            dias = titulo.DiasDeNegativacao;
            break;
        case cnNaoProtestar:
            dias = 0;
            break;
        default:
            protesto =
                titulo.TipoDiasProtesto == diUteis ? QStringLiteral("2") : QStringLiteral("1");
            break;
    }
    if (dias <= 0) {
        protesto = QStringLiteral("3");
        dias = 0;
    }
    // 5. Message in five parts of 40.
    QString mensagem;
    for (const QString& linha : titulo.Mensagem) {
        mensagem += QString(linha).remove(QChar('\r')).remove(QChar('\n'));
    }
    const QString movimento = CodigoMovimento240(titulo.OcorrenciaOriginal.Tipo);
    const QString emissor = Emissor(c.ResponEmissao);
    const bool comMulta = titulo.PercentualMulta > 0;
    const QString agencia = SomenteNumeros(c.Agencia());
    const QString conta = SomenteNumeros(c.Conta());
    const QString inicio = layout::Num(fpNumero, 3, "número do banco") + QStringLiteral("00013");
    const QString carteira =
        titulo.Carteira() == QLatin1String("9") ? QStringLiteral("1") : titulo.Carteira();

    using enum TipoCampoCnab;
    const QString p =
        Registro(240, QStringLiteral("segmento P"))
            .Montar({
                {1, 8, Fixo, inicio, "banco, lote e registro"},
                {9, 5, Num, FNumeroSequencialRegistroNoLote + 1, "sequencial do registro"},
                {14, 1, Fixo, "P", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 1, Zeros},
                {19, 4, Num, agencia, "agência"},
                {23, 1, Num, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                {24, 12, Num, conta, "conta"},
                {36, 1, Num, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                {37, 1, Brancos},
                {38, 10, Num, nossoNumero, "nosso número"},
                {48, 2, Num, std::max(titulo.Parcela, 1), "parcela"},
                {50, 2, Num,
                 c.Modalidade.trimmed().isEmpty() ? QStringLiteral("02") : c.Modalidade.trimmed(),
                 "modalidade"},
                {52, 1, Fixo, "4", "tipo de formulário"},
                {53, 5, Brancos},
                {58, 1, Alfa, carteira, "carteira"},
                {59, 1, Zeros},
                {60, 1, Brancos},
                {61, 1, Fixo, emissor, "emissão do boleto"},
                {62, 1, Fixo, titulo.CarteiraEnvio == tceCedente ? "2" : "1",
                 "distribuição do boleto"},
                {63, 15, Alfa, titulo.NumeroDocumento, "número do documento"},
                {78, 8, Data8, titulo.Vencimento(), "vencimento"},
                {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
                {101, 5, Zeros},
                {106, 1, Brancos},
                {107, 2, Fixo, Especie240(titulo.EspecieDoc), "espécie do título"},
                {109, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
                {118, 1, Num, mora.left(1), "código de juros"},
                {119, 8, Data8, titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : TDateTime(0),
                 "data de juros"},
                {127, 15, Fixo,
                 layout::Escalado(mora == QLatin1String("0") ? 0 : titulo.ValorMoraJuros, 15,
                                  "juros"),
                 "juros"},
                {142, 1, Num, TipoDescontoToString(titulo.TipoDesconto), "código do desconto"},
                {143, 8, Data8,
                 titulo.ValorDesconto > Currency() ? titulo.DataDesconto : TDateTime(0),
                 "data do desconto"},
                {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
                {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
                {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {221, 1, Fixo, protesto, "código de protesto"},
                {222, 2, Num, dias, "dias de protesto"},
                {224, 1, Zeros},
                {225, 3, Brancos},
                {228, 2, Fixo, "09", "moeda"},
                {230, 10, Num, SomenteNumeros(c.Operacao), "operação"},
                {240, 1, Brancos},
            });
    const QString q =
        Registro(240, QStringLiteral("segmento Q"))
            .Montar({
                {1, 8, Fixo, inicio, "banco, lote e registro"},
                {9, 5, Num, FNumeroSequencialRegistroNoLote + 2, "sequencial do registro"},
                {14, 1, Fixo, "Q", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 1, Fixo, pagadorFisico ? "1" : "2", "tipo de inscrição"},
                {19, 15, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do sacado"},
                {34, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {74, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do sacado"},
                {114, 15, Alfa, sacado.Bairro, "bairro do sacado"},
                {129, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {137, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {152, 2, Alfa, sacado.UF, "UF do sacado"},
                {154, 1, Fixo, TipoAvalista(avalista), "tipo de inscrição do avalista"},
                {155, 15, Inscricao, Documento(avalista.CNPJCPF), "CNPJ/CPF do avalista"},
                {170, 30, Alfa, avalista.NomeAvalista, "nome do avalista"},
                {200, 10, Brancos},
                {210, 3, Zeros},
                {213, 28, Brancos},
            });
    const QString r =
        Registro(240, QStringLiteral("segmento R"))
            .Montar({
                {1, 8, Fixo, inicio, "banco, lote e registro"},
                {9, 5, Num, FNumeroSequencialRegistroNoLote + 3, "sequencial do registro"},
                {14, 1, Fixo, "R", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 1, Num, TipoDescontoToString(titulo.TipoDesconto2), "código do desconto 2"},
                {19, 8, Data8,
                 titulo.ValorDesconto2 > Currency() ? titulo.DataDesconto2 : TDateTime(0),
                 "data do desconto 2"},
                {27, 15, Valor, titulo.ValorDesconto2, "valor do desconto 2"},
                {42, 1, Zeros},
                {43, 8, Zeros},
                {51, 15, Zeros},
                {66, 1, Fixo,
                 !comMulta               ? "0"
                 : titulo.MultaValorFixo ? "1"
                                         : "2",
                 "código da multa"},
                {67, 8, Data8, comMulta ? titulo.DataMulta : TDateTime(0), "data da multa"},
                {75, 15, Fixo, layout::Escalado(comMulta ? titulo.PercentualMulta : 0, 15, "multa"),
                 "multa"},
                {90, 110, Brancos},
                {200, 8, Data8, titulo.DataLimitePagto, "data limite de pagamento"},
                {208, 3, Zeros},
                {211, 5, Zeros},
                {216, 1, Brancos},
                {217, 12, Zeros},
                {229, 2, Brancos},
                {231, 1, Zeros},
                {232, 9, Brancos},
            });
    const QString s =
        Registro(240, QStringLiteral("segmento S"))
            .Montar({
                {1, 8, Fixo, inicio, "banco, lote e registro"},
                {9, 5, Num, FNumeroSequencialRegistroNoLote + 4, "sequencial do registro"},
                {14, 1, Fixo, "S", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "movimento"},
                {18, 1, Fixo, "3", "tipo de impressão"},
                {19, 40, Alfa, mensagem.mid(0, 40), "mensagem 1"},
                {59, 40, Alfa, mensagem.mid(40, 40), "mensagem 2"},
                {99, 40, Alfa, mensagem.mid(80, 40), "mensagem 3"},
                {139, 40, Alfa, mensagem.mid(120, 40), "mensagem 4"},
                {179, 40, Alfa, mensagem.mid(160, 40), "mensagem 5"},
                {219, 22, Brancos},
            });
    fpValorTotalDocs += titulo.ValorDocumento();
    FNumeroSequencialRegistroNoLote += 4;
    QString registros;
    registros.reserve(4 * 242);
    registros += p;
    registros += QLatin1String("\r\n");
    registros += q;
    registros += QLatin1String("\r\n");
    registros += r;
    registros += QLatin1String("\r\n");
    registros += s;
    return registros;
}

QString TFxBancoSicoob::GerarRegistroTrailler240(const QStringList& remessa) {
    const int n = static_cast<int>(remessa.size()) - 1;
    using enum TipoCampoCnab;
    const QString lote = Registro(240, QStringLiteral("trailer de lote CNAB 240"))
                             .Montar({
                                 {1, 3, Num, fpNumero, "número do banco"},
                                 {4, 4, Fixo, "0001", "lote"},
                                 {8, 1, Fixo, "5", "tipo de registro"},
                                 {9, 9, Brancos},
                                 {18, 6, Num, 4 * n + 2, "quantidade de registros do lote"},
                                 {24, 6, Num, n, "quantidade de títulos em cobrança"},
                                 {30, 17, Valor, fpValorTotalDocs, "valor dos títulos"},
                                 {47, 69, Zeros},
                                 {116, 125, Brancos},
                             });
    const QString arquivo = Registro(240, QStringLiteral("trailer de arquivo CNAB 240"))
                                .Montar({
                                    {1, 3, Num, fpNumero, "número do banco"},
                                    {4, 4, Fixo, "9999", "lote"},
                                    {8, 1, Fixo, "9", "tipo de registro"},
                                    {9, 9, Brancos},
                                    {18, 6, Fixo, "000001", "quantidade de lotes"},
                                    {24, 6, Num, 4 * n + 4, "quantidade de registros"},
                                    {30, 6, Zeros},
                                    {36, 205, Brancos},
                                });
    ReiniciarContadores();
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TFxBancoSicoob::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno lote = Linha(retorno, 1);
    if (header.Copiar(1, 3) != QLatin1String("756")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(lote.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica);
    }
    const QString nome = header.Aparado(73, 30);
    const QString agencia = header.Aparado(53, 5);
    const QString conta = header.Aparado(59, 12);
    const QString digitoConta = header.Copiar(71, 1);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    boleto.DataArquivo = header.Data(144, 146, 148, 4);
    if (lote.Inteiro(200, 6, 0) > 0) {
        boleto.DataCreditoLanc = lote.Data(200, 202, 204, 4);
    }
    const QString documento = c.TipoInscricao() == pJuridica ? lote.Aparado(19, 15).right(14)
                                                             : lote.Aparado(23, 11).right(11);
    if (!boleto.LeCedenteRetorno) {
        if (documento != Documento(c.CNPJCPF())) {
            throw EFxBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        }
        bool ok = false;
        const int agenciaArquivo = agencia.toInt(&ok);
        if (!ok || agenciaArquivo != SomenteNumeros(c.Agencia()).toInt()) {
            throw EFxBoleto(QStringLiteral("Agencia do arquivo %1 inválida, config %2")
                                .arg(agencia, SomenteNumeros(c.Agencia())));
        }
        const QString configurada = SomenteNumeros(c.Conta()) + c.ContaDigito;
        if (conta + digitoConta != configurada) {
            throw EFxBoleto(
                QStringLiteral("Conta do arquivo %1 inválida, config %2").arg(conta, configurada));
        }
    } else {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
    }
    c.SetConta(SemZerosAEsquerda(c.Conta()));

    boleto.ListadeBoletos.Clear();
    TFxTitulo* t = nullptr;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString segmento = linha.Copiar(14, 1);
        if (segmento == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            const int codigo = static_cast<int>(linha.Inteiro(16, 2, 0));
            t->SeuNumero = linha.Aparado(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 15);
            t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            if (linha.Inteiro(74, 8, 0) > 0 || linha.Estrita()) {
                const TDateTime v = linha.Data(74, 76, 80, 2);
                if (v > 0) {
                    t->SetVencimento(v);
                }
            }
            t->SetValorDocumento(linha.Valor(82, 15));
            t->ValorDespesaCobranca = linha.Valor(199, 15);
            t->SetCarteira(linha.Copiar(58, 1));
            AtribuirNossoNumeroRetorno(*t, linha.Copiar(40, 8), linha.Copiar(40, 7));
            if (codigo == 6 || codigo == 9 || codigo == 17) {
                t->CodigoLiquidacao = linha.Copiar(214, 2);
            }
            const QString tipoPagador = linha.Copiar(133, 1);
            if (tipoPagador == QLatin1String("1")) {
                t->Sacado.TipoPessoa = pFisica;
                t->Sacado.CNPJCPF = linha.Copiar(138, 11);
            } else if (tipoPagador == QLatin1String("2")) {
                t->Sacado.TipoPessoa = pJuridica;
                t->Sacado.CNPJCPF = linha.Copiar(135, 14);
            } else {
                t->Sacado.TipoPessoa = pOutras;
            }
            t->Sacado.NomeSacado = linha.Aparado(149, 40);
            for (int pos = 214; pos <= 222; pos += 2) {
                const int motivo = static_cast<int>(linha.Inteiro(pos, 2, 0));
                if (motivo != 0) {
                    t->MotivoRejeicaoComando.append(CodigoDoisDigitos(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
        } else if (segmento == QLatin1String("U") && t != nullptr) {
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            if (linha.Inteiro(138, 6, 0) > 0 || linha.Estrita()) {
                t->DataOcorrencia = linha.Data(138, 140, 142, 4);
            }
            if (linha.Inteiro(146, 6, 0) > 0) {
                t->DataCredito = linha.Data(146, 148, 150, 4);
            }
            t->ValorPago = linha.Valor(78, 15);
            t->ValorMoraJuros = linha.Valor(18, 15).ToDouble();
            t->ValorDesconto = linha.Valor(33, 15);
            t->ValorAbatimento = linha.Valor(48, 15);
            t->ValorIOF = linha.Valor(63, 15);
            t->ValorRecebido = linha.Valor(93, 15);
            t->ValorOutrasDespesas = linha.Valor(108, 15);
            t->ValorOutrosCreditos = linha.Valor(123, 15);
        } else if (segmento == QLatin1String("W") && t != nullptr) {
            const QString motivo = linha.Copiar(29, 2);
            if (!motivo.at(0).isDigit() || !motivo.at(1).isDigit() || motivo.at(0) > QChar('9') ||
                motivo.at(1) > QChar('9')) {
                linha.Falhar(29, 2, QStringLiteral("motivo não numérico"));
            }
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0))), motivo.toInt()));
        }
    }
}

}  // namespace banking
