-- Demo branch: its work date is the day the database is created.

INSERT INTO Parametros (Id_Parametro, Valor_Num, Valor_Cad) VALUES
    ('CONCEPTO',      1,    NULL),
    ('SUCURSAL',      1,    'Sucursal Centro'),
    ('URL_LEALTAD',   NULL, 'http://127.0.0.1:8080/Loyalty?wsdl'),
    ('FECHA_TRABAJO', NULL, strftime('%d%m%Y', 'now', 'localtime')),
    ('TIEMPO_INACT',  300,  NULL),
    ('STORE',         NULL, 'KALVO Centro'),
    ('ANCHO_TICKET',  40,   NULL),
    ('TC_US',         17.25, NULL),
    ('PORPROPINA',    0.1,  NULL);

INSERT INTO Terminal (ID_Terminal, Nombre_Terminal, Direccion_IP, Estado_Terminal, Reiniciar) VALUES
    (1, 'CAJA 1',   '127.0.0.1', 'A', 0),
    (2, 'MESERO 2', '127.0.0.2', 'A', 0);

INSERT INTO Funciones (ID_Funcion, Descripcion, Estado) VALUES
    (1,  'Tipo de cambio al iniciar', 1),
    (2,  'Modificar', 1),
    (3,  'Teclado de modificadores', 1),
    (4,  'Preparar', 1),
    (5,  'Retener', 1),
    (6,  'Tiempos', 1),
    (7,  'Tiempo de preparación', 1),
    (8,  'Cancelar', 1),
    (9,  'Buscar', 1),
    (10, 'Total en dólares en la cuenta', 1),
    (11, 'Sin uso', 1),
    (12, 'Lector de código de barras', 1),
    (13, 'Cuenta sin datos de empresa', 1),
    (14, 'Datos de pago al cerrar', 1),
    (15, 'Registro de entrada', 1),
    (16, 'Textos al pie de la cuenta', 1),
    (17, 'Sin uso', 1),
    (18, 'Cliente', 1),
    (19, 'Saldos de lealtad en la cuenta', 1),
    (20, 'Servicio rápido', 1),
    (21, 'Guardar y enviar al salir', 1),
    (22, 'Obsequios', 1),
    (23, 'Subtotal e IVA en la cuenta', 1),
    (24, 'Precios de lista y descuentos', 1),
    (25, 'Nombre del mesero', 1),
    (26, 'Código de visita', 1),
    (27, 'Sin uso', 1);

INSERT INTO FuncionesXTerminal (ID_Terminal, ID_Funcion) VALUES
    (1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 7), (1, 8), (1, 9), (1, 16), (1, 18), (1, 22), (1, 23),
    (2, 1), (2, 2), (2, 3), (2, 4), (2, 5), (2, 7), (2, 8), (2, 9), (2, 15);

-- Terminal 1 keeps the keyboard in its barcode box between scans.
INSERT INTO FuncionesXTerminal (ID_Terminal, ID_Funcion) VALUES (1, 12);

-- Terminal 1 (the cash desk) writes the tax payment fields and prints a
-- receipt for each account of a table it closes.
INSERT INTO FuncionesXTerminal (ID_Terminal, ID_Funcion) VALUES (1, 14);

INSERT INTO Empleado (ID_Empleado, Usuario, Nombre_Empleado, Apellido_Paterno, Apellido_Materno, Admin_Usuarios) VALUES
    (1, 'ADMIN',  'Ana',    'García', 'López', 1),
    (2, 'JPEREZ', 'Juan',   'Pérez',  'Soto',  0),
    (3, 'MRUIZ',  'María',  'Ruiz',   'Peña',  0),
    (4, 'LGOMEZ', 'Luis',   'Gómez',  'Ortiz', 0);

-- Leaving the order screen on terminal 1 saves and sends its new lines.
INSERT INTO FuncionesXTerminal (ID_Terminal, ID_Funcion) VALUES (1, 21);

-- Four courses after "Trabaja y Sale"; terminal 1 (function 6) works with them.
INSERT INTO Parametros (Id_Parametro, Valor_Num, Valor_Cad) VALUES ('Num_Tiempos', 4, NULL);
